package com.vuq.sdk;

// The game library's answers to the SDK, bound by name to the functions it exports.
public class NativeApi {
    public static native void SetPlatfrom(int code);

    public static native void LoginCallBack(String text, int state);

    public static native void LogoutCallback(int state);

    public static native void ChangeAccountCallback(int state);

    public static native void PlayVideoCallBack(int state);
}
