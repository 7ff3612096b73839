/*
 * Checks the path of a log line from the macro through the category's filters to stderr and to
 * devices attached to GLog, and then the ensure and check macros. Text is verified on captured
 * stderr, while filtering is verified on FCapture, which keeps each line with its verbosity and
 * category. Categories are static objects shared by the tests here, so a changed verbosity lasts
 * until it is reset. Cases that end the program run as death tests.
 */
#include "CoreTestHelpers.h"

DEFINE_LOG_CATEGORY_STATIC(LogCoreTest, Log, All);
DEFINE_LOG_CATEGORY_STATIC(LogCoreTestQuiet, Warning, All);
// The last argument is the compile-time ceiling. It lies below the default of Log, so Warning is
// the level that takes effect.
DEFINE_LOG_CATEGORY_STATIC(LogCoreTestCompiledOut, Log, Warning);

namespace
{
	struct FCapture : public FOutputDevice
	{
		struct FLine
		{
			FString Text;
			ELogVerbosity::Type Verbosity;
			FName Category;
		};
		TArray<FLine> Lines;
		void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override { Lines.Add({FString(V), Verbosity, Category}); }
	};

	struct FScopedCapture
	{
		FCapture Device;
		// Hands GLog the address of the member, so the device must be detached before it is
		// destroyed. The destructor body does that, as it runs ahead of the members' own
		// destruction.
		FScopedCapture() { GLog->AddOutputDevice(&Device); }
		~FScopedCapture() { GLog->RemoveOutputDevice(&Device); }
	};
}

TEST(LogTests, LinesNameTheCategoryAndAllButPlainLogVerbosity)
{
	// Capturing has to begin before the first line is logged, and reading the result ends it.
	testing::internal::CaptureStderr();
	UE_LOG(LogCoreTest, Warning, TEXT("Missing %s at %d"), TEXT("file"), 3);
	UE_LOG(LogCoreTest, Error, TEXT("Broken"));
	UE_LOG(LogCoreTest, Display, TEXT("Shown"));
	// The accented letter has to come out as the two UTF-8 bytes C3 A9.
	UE_LOG(LogCoreTest, Log, TEXT("Plain \u00e9"));
	UE_LOG(LogCoreTest, Verbose, TEXT("Hidden by default"));
	const std::string Output = testing::internal::GetCapturedStderr();
	EXPECT_EQ(Output, "LogCoreTest: Warning: Missing file at 3\n"
					  "LogCoreTest: Error: Broken\n"
					  "LogCoreTest: Display: Shown\n"
					  "LogCoreTest: Plain \xC3\xA9\n");
}

TEST(LogTests, VerbosityFiltersAtRunTimeAndCompileTime)
{
	FScopedCapture Capture;
	UE_LOG(LogCoreTestQuiet, Log, TEXT("dropped"));
	UE_LOG(LogCoreTestQuiet, Warning, TEXT("kept"));
	LogCoreTestQuiet.SetVerbosity(ELogVerbosity::VeryVerbose);
	UE_LOG(LogCoreTestQuiet, Verbose, TEXT("now kept"));
	// Returns to the Warning level given in the definition, which also keeps the change from
	// reaching other tests.
	LogCoreTestQuiet.ResetVerbosity();
	UE_LOG(LogCoreTestQuiet, Verbose, TEXT("dropped again"));

	LogCoreTestCompiledOut.SetVerbosity(ELogVerbosity::All);
	EXPECT_EQ(LogCoreTestCompiledOut.GetVerbosity(), ELogVerbosity::Warning) << "never above the compile-time level";
	UE_LOG(LogCoreTestCompiledOut, Log, TEXT("compiled out"));
	UE_CLOG(false, LogCoreTest, Warning, TEXT("condition false"));
	UE_CLOG(true, LogCoreTest, Warning, TEXT("condition true"));

	// Left over are one warning, the line logged while the level was raised, and the one whose
	// condition was true.
	ASSERT_EQ(Capture.Device.Lines.Num(), 3);
	EXPECT_EQ(Utf8(Capture.Device.Lines[0].Text), "kept");
	EXPECT_EQ(Capture.Device.Lines[0].Verbosity, ELogVerbosity::Warning);
	EXPECT_EQ(Capture.Device.Lines[0].Category, FName(TEXT("LogCoreTestQuiet")));
	EXPECT_EQ(Utf8(Capture.Device.Lines[1].Text), "now kept");
	EXPECT_EQ(Utf8(Capture.Device.Lines[2].Text), "condition true");
	EXPECT_EQ(Utf8(ToString(ELogVerbosity::VeryVerbose)), "VeryVerbose");
}

TEST(LogTests, EnsureReportsOncePerSiteAndGoesOn)
{
	FScopedCapture Capture;
	testing::internal::CaptureStderr();
	int32 Failures = 0;
	for (int32 Round = 0; Round < 3; ++Round)
	{
		// The condition fails in each round. This macro reports its first failure only, but still
		// returns false every time, so the counter goes on rising.
		if (!ensureMsgf(Round < 0, TEXT("round %d"), Round))
		{
			++Failures;
		}
		if (!ensureAlways(Round < 0))
		{
			++Failures;
		}
	}
	// Three rounds with two failures each make 6. The condition holds, so this adds no line to the
	// capture.
	EXPECT_TRUE(ensure(Failures == 6));
	const std::string Output = testing::internal::GetCapturedStderr();
	EXPECT_EQ(Failures, 6);
	// One report from ensureMsgf and three from ensureAlways.
	ASSERT_EQ(Capture.Device.Lines.Num(), 4) << Output;
	EXPECT_NE(Output.find("Ensure condition failed: Round < 0"), std::string::npos) << Output;
	EXPECT_NE(Output.find("round 0"), std::string::npos) << Output;
	EXPECT_EQ(Output.find("round 1"), std::string::npos) << Output;
}

TEST(LogDeathTests, ChecksAndFatalLogsStopTheProgram)
{
	// The expected text is a regular expression, hence the escaped plus signs. The statement runs
	// in a child process, so the test itself carries on after each stop.
	EXPECT_DEATH(check(1 + 1 == 3), "Assertion failed: 1 \\+ 1 == 3");
	EXPECT_DEATH(checkf(false, TEXT("value was %d"), 42), "value was 42");
	EXPECT_DEATH(checkNoEntry(), "should never be called");
	EXPECT_DEATH(UE_LOG(LogCoreTest, Fatal, TEXT("fatal %s"), TEXT("end")), "LogCoreTest: Fatal: fatal end");
	int32 Evaluated = 0;
	// The increment is meant to happen: a macro that dropped its expression would leave the
	// counter at 0.
	verify(++Evaluated == 1);
	EXPECT_EQ(Evaluated, 1) << "verify evaluates its expression";
}
