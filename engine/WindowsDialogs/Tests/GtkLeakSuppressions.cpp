// The real dialog test runs GTK, whose font set-up (fontconfig) keeps caches
// that it never frees. LeakSanitizer reads these suppressions in this test
// program only; leaks of our own code and of GTK itself are still reported.
extern "C" const char* __lsan_default_suppressions()
{
	return "leak:libfontconfig.so\n";
}
