package com.vuq.sdk;

import java.util.ArrayList;
import java.util.List;

// The phone's SDK as the bridge's test plays it: every call is written down, a few answers carry text beyond
// ASCII, one method throws, and IsPlayVideo and ExpandFun are missing on purpose.
public class SDKApi {
    static final List<String> journal = new ArrayList<>();
    static int versionCodeAsked = 0;
    static int deviceIdAsked = 0;

    public static void Init() { journal.add("Init"); }

    public static void Register() { journal.add("Register"); }

    public static void Login(String kind) { journal.add("Login:" + kind + ":" + kind.codePointCount(0, kind.length())); }

    public static void Logout() { journal.add("Logout"); }

    public static void ChangeAccount() { journal.add("ChangeAccount"); }

    public static String GetVersion() { return "2.1 \u6d4b\u8bd5"; }

    public static int GetVersionCode() {
        versionCodeAsked++;
        return 7;
    }

    public static String GetDeviceId() {
        deviceIdAsked++;
        return "\uae30\uae30-\ud83d\ude00";
    }

    public static String GatCaptureImgPath() { return "/sdcard/\u622a\u56fe.png"; }

    public static void FlushCapturePicture(String path) { journal.add("Flush:" + path); }

    public static String GetPreLanguage() { return null; }

    public static void MoreGame() { journal.add("MoreGame"); }

    public static void Share(String text, int kind) { journal.add("Share:" + text + ":" + kind); }

    public static void ShowScreenAds() { throw new IllegalStateException("no advertisement today"); }

    public static void PlayVideo() { journal.add("PlayVideo"); }

    // The game library, loaded as the phone's activity loads it: its natives then bind to this class loader.
    public static void loadGame(String path) { System.load(path); }

    // What the test reads back.
    public static String journal() { return String.join("|", journal); }

    public static int versionCodeAsked() { return versionCodeAsked; }

    public static int deviceIdAsked() { return deviceIdAsked; }

    // The platform's answers, as its SDK would send them.
    public static void answerLogin(String account, int state) { NativeApi.LoginCallBack(account, state); }

    public static void answerLogout(int state) { NativeApi.LogoutCallback(state); }

    public static void answerAccountChange(int state) { NativeApi.ChangeAccountCallback(state); }

    public static void answerVideo(int state) { NativeApi.PlayVideoCallBack(state); }

    public static void reportPlatform(int code) { NativeApi.SetPlatfrom(code); }
}
