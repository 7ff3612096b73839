// A program that shows a real dialog runs GTK, whose font set-up (fontconfig) keeps caches that it never frees. Every
// program linking the dialogs carries this for LeakSanitizer, which reads it only in sanitized builds; leaks of our
// own code and of GTK itself are still reported.
extern "C" const char* __lsan_default_suppressions()
{
	return "leak:libfontconfig.so\n";
}
