package quillmar.test;

// The Java side of the JNI helper's test: a few static methods over text, numbers and failures.
public class Probe {
    static String last = "";
    static int calls = 0;

    public static void remember(String text, int count) {
        last = text;
        calls += count;
    }

    public static String last() { return last; }

    public static int calls() { return calls; }

    public static int units(String text) { return text.length(); }

    public static int codePointAt(String text, int index) { return text.codePointAt(index); }

    public static String echo(String text) { return text; }

    public static String nothing() { return null; }

    public static boolean isEmpty(String text) { return text.isEmpty(); }

    public static void fail() { throw new IllegalStateException("the probe fails on purpose"); }
}
