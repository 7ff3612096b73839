/*
 * Checks the ini layer from text to disk: FConfigFile parses, writes and compares ini text, while
 * GConfig layers a user's file over the project's defaults and answers typed reads. The parser
 * tests work on text in memory. The GConfig tests each build an FEngineTestEnvironment first, and
 * those that write default files call ReloadConfig() afterwards so that the shared cache sees
 * them. The test of the setters flushes and reloads before it reads, so its values come back from
 * disk.
 */
#include "CoreMinimal.h"
#include "HAL/FileManager.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/ConfigFile.h"
#include "Misc/EngineTestEnvironment.h"
#include "Misc/FileHelper.h"
#include "TestFileUtilities.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
	std::string S(const FString& Text)
	{
		return TestFiles::Native(Text);
	}

	// A missing section and a missing key both give an empty vector. A key with an empty value
	// gives one empty string instead, so the two cases stay distinct.
	std::vector<std::string> Values(const FConfigFile& File, const TCHAR* Section, const TCHAR* Key)
	{
		std::vector<std::string> Result;
		const FConfigSection* Found = File.FindSection(FString(Section));
		const TArray<FString>* Array = Found ? Found->FindValues(FString(Key)) : nullptr;
		// A null Array ends the loop before Num() is reached.
		for (int32 Index = 0; Array && Index < Array->Num(); ++Index)
		{
			Result.push_back(S((*Array)[Index]));
		}
		return Result;
	}

	using FStrings = std::vector<std::string>;

	const TCHAR* const ProjectSettings = TEXT("/Script/EngineSettings.GeneralProjectSettings");
}

TEST(ConfigTests, IniSyntaxCommandsCommentsQuotesAndStructureText)
{
	FConfigFile File;
	// The text mixes \r\n, \n and a lone \r, and each must end a line. Lines before the first
	// section, without an equals sign or with an empty key must leave nothing behind, which the
	// counts at the end confirm.
	File.CombineFromBuffer(TestFiles::Utf8(
	    "Orphan=ignored before any section\r\n"
	    "[/Script/EngineSettings.GeneralProjectSettings]\r\n"
	    "ProjectVersion=1.2.3\r\n"
	    "; Comment=not a key\r\n"
	    "  Spaced  =  padded value  \r\n"
	    "Quoted=\"  kept \\\"inner\\\" \\\\ \"\n"
	    "Curve=(Time=0.0,Value=1.0)\n"
	    "Empty=\n"
	    "no equals sign here\n"
	    "=no key\n"
	    "+Paths=a\n"
	    "+Paths=b\n"
	    "+Paths=a\n"
	    ".Paths=a\n"
	    "-Paths=b\n"
	    "Single=first\n"
	    "single=second\n"
	    "Gone=x\n"
	    "!Gone=ClearArray\n"
	    "@Identity=Name\n"
	    "[Other]\r"
	    "K=v\n"
	    "[/script/enginesettings.generalprojectsettings]\n"
	    "Late=added to the first section\n"));

	const TCHAR* Section = ProjectSettings;
	EXPECT_EQ(Values(File, Section, TEXT("ProjectVersion")), FStrings{"1.2.3"});
	EXPECT_EQ(Values(File, Section, TEXT("Spaced")), FStrings{"padded value"});
	// The quotes keep the outer spaces that "Spaced" loses, and the escaped quotes and backslash
	// are turned back into plain characters.
	EXPECT_EQ(Values(File, Section, TEXT("Quoted")), FStrings{"  kept \"inner\" \\ "});
	EXPECT_EQ(Values(File, Section, TEXT("Curve")), FStrings{"(Time=0.0,Value=1.0)"});
	EXPECT_EQ(Values(File, Section, TEXT("Empty")), FStrings{""});
	// "+" adds only a value not yet present, "." adds regardless and "-" removes a match. The list
	// goes a; a, b; unchanged; a, b, a; and ends as a, a. The lookup also ignores the case of the
	// key.
	EXPECT_EQ(Values(File, Section, TEXT("paths")), (FStrings{"a", "a"}));
	// The second line spells the key in lower case and still replaces the first value.
	EXPECT_EQ(Values(File, Section, TEXT("Single")), FStrings{"second"});
	EXPECT_TRUE(Values(File, Section, TEXT("Gone")).empty());
	EXPECT_TRUE(Values(File, Section, TEXT("Comment")).empty());
	EXPECT_TRUE(Values(File, Section, TEXT("Identity")).empty());
	EXPECT_EQ(Values(File, Section, TEXT("Late")), FStrings{"added to the first section"});
	EXPECT_EQ(Values(File, TEXT("Other"), TEXT("K")), FStrings{"v"});
	EXPECT_EQ(File.GetSections().Num(), 2);
	// Num() counts keys, so the two Paths values count once: ProjectVersion, Spaced, Quoted,
	// Curve, Empty, Paths, Single and Late. The section header repeated in lower case adds Late
	// here rather than opening a third section.
	EXPECT_EQ(File.FindSection(FString(Section))->Num(), 8);
}

TEST(ConfigTests, WrittenTextReadsBackAsTheSameFile)
{
	FConfigFile Original;
	// Written back plainly, many of these lines would parse as something else: outer spaces would
	// be trimmed, line breaks would split the value, and a key starting with a command character
	// would lose it.
	Original.CombineFromBuffer(TestFiles::Utf8(
	    "[A]\n"
	    "Plain=value with = signs\n"
	    "Quote=\"\\\"starts with a quote\"\n"
	    "Padded=\"  spaces  \"\n"
	    "Lines=\"one\\ntwo\\r\"\n"
	    "Backslash=C:\\Windows\\\n"
	    "++Plus=command-like key\n"
	    "+;Semi=comment-like key\n"
	    "+[Bracket=section-like key]\n"
	    ".Multi=x\n"
	    ".Multi=x\n"
	    ".Multi=y\n"
	    "[Empty Section]\n"
	    "[B]\n"
	    "Unicode=caf\xC3\xA9 \xF0\x9F\x98\x80\n"));
	FConfigFile Copy;
	Copy.CombineFromBuffer(Original.WriteToString());
	EXPECT_TRUE(Copy == Original) << S(Original.WriteToString());
	// The first "+" in the text was the command, so the key itself is "+Plus" and the writer must
	// keep that sign from being read as a command again.
	EXPECT_EQ(Values(Copy, TEXT("A"), TEXT("+Plus")), FStrings{"command-like key"});
	EXPECT_TRUE(Copy.FindSection(FString(TEXT("Empty Section"))) != nullptr);
}

TEST(ConfigTests, DifferenceTextOverTheBaseGivesTheChangedFile)
{
	FConfigFile Base;
	Base.CombineFromBuffer(FString(TEXT("[S]\nKeep=1\nChange=1\nDrop=1\n+List=a\n+List=b\n[Emptied]\nX=1\n[Untouched]\nY=1\n")));
	FConfigFile Changed = Base;
	FConfigSection& Section = *Changed.FindSection(FString(TEXT("S")));
	Section.Set(FString(TEXT("Change")), FString(TEXT("2")));
	Section.RemoveKey(FString(TEXT("Drop")));
	Section.RemoveValue(FString(TEXT("List")), FString(TEXT("a")));
	Section.Add(FString(TEXT("List")), FString(TEXT("c")));
	Changed.FindSection(FString(TEXT("Emptied")))->Empty();
	Changed.FindOrAddSection(FString(TEXT("New")));

	// The text holds edits against Base, not a whole file, so it only makes sense when combined
	// over a copy of the same Base.
	const FString Difference = Changed.MakeDifferenceText(Base);
	FConfigFile Rebuilt = Base;
	Rebuilt.CombineFromBuffer(Difference);
	EXPECT_EQ(Values(Rebuilt, TEXT("S"), TEXT("Change")), FStrings{"2"});
	EXPECT_TRUE(Values(Rebuilt, TEXT("S"), TEXT("Drop")).empty());
	// The base list a, b loses a and gains c, and the order must survive the rebuild.
	EXPECT_EQ(Values(Rebuilt, TEXT("S"), TEXT("List")), (FStrings{"b", "c"}));
	// An emptied section is not a missing one: it is still found, but without keys.
	EXPECT_EQ(Rebuilt.FindSection(FString(TEXT("Emptied")))->Num(), 0);
	EXPECT_TRUE(Rebuilt.FindSection(FString(TEXT("New"))) != nullptr);
	// Only what changed is written.
	EXPECT_EQ(S(Difference).find("Keep"), std::string::npos);
	EXPECT_EQ(S(Difference).find("Untouched"), std::string::npos);
}

TEST(ConfigTests, MalformedTextNeverBreaksTheParser)
{
	static const char Bytes[] = "[\n]\n[[]]\n=\n==\n+\n!\n\"\n[A\n\0\0=\0\n\xFF\xFE\xC3\n[B]\n\xF0\x9F=\xE2\x82\n\"\\\"=\"\\\n";
	// The length is passed because the literal contains NUL bytes, where construction from a plain
	// C string would stop. The minus one drops the literal's own terminator.
	const std::string Garbage(Bytes, sizeof(Bytes) - 1);
	// Cuts the input after every byte, from nothing up to the full text, so the end of input falls
	// at each possible place. Whatever was parsed from a cut must write and read back as an equal
	// file.
	for (int32 Cut = 0; Cut <= static_cast<int32>(Garbage.size()); ++Cut)
	{
		FString Text;
		FFileHelper::BufferToString(Text, reinterpret_cast<const uint8*>(Garbage.data()), Cut);
		FConfigFile File;
		File.CombineFromBuffer(Text);
		FConfigFile Copy;
		Copy.CombineFromBuffer(File.WriteToString());
		EXPECT_TRUE(Copy == File) << "first " << Cut << " bytes";
	}
}

TEST(ConfigTests, BranchesLayerTheUsersFileOverTheProjectDefaults)
{
	FEngineTestEnvironment Environment;
	Environment.WriteProjectFile(TEXT("Config/DefaultGame.ini"), TestFiles::Utf8(
	                                                                 "[/Script/EngineSettings.GeneralProjectSettings]\n"
	                                                                 "ProjectVersion=1.2.3\n"
	                                                                 "ProjectName=Brevamir\n"
	                                                                 "+Maps=/Game/A\n"
	                                                                 "[/Script/Quorvane.QV_DeveloperSettings]\n"
	                                                                 "AnalogInputCurve=(EditorCurveData=(Keys=((Time=0.0,Value=0.0),(Time=1.0,Value=1.0))))\n"));
	// Read after the defaults: the plain ProjectName line replaces the inherited value, while
	// "+Maps" extends the inherited list.
	Environment.WriteProjectFile(TEXT("Saved/Config/Linux/Game.ini"), TestFiles::Utf8(
	                                                                      "[/Script/EngineSettings.GeneralProjectSettings]\n"
	                                                                      "ProjectName=Overridden\n"
	                                                                      "+Maps=/Game/B\n"));
	Environment.ReloadConfig();

	FString Value(TEXT("untouched"));
	EXPECT_TRUE(GConfig->GetString(ProjectSettings, TEXT("ProjectVersion"), Value, GGameIni));
	EXPECT_EQ(S(Value), "1.2.3");
	EXPECT_TRUE(GConfig->GetString(ProjectSettings, TEXT("ProjectName"), Value, GGameIni));
	EXPECT_EQ(S(Value), "Overridden");
	TArray<FString> Maps;
	// One entry comes from the defaults and one from the user's file.
	EXPECT_EQ(GConfig->GetArray(ProjectSettings, TEXT("Maps"), Maps, GGameIni), 2);
	EXPECT_TRUE(GConfig->GetString(TEXT("/Script/Quorvane.QV_DeveloperSettings"), TEXT("AnalogInputCurve"), Value, GGameIni));
	EXPECT_EQ(S(Value), "(EditorCurveData=(Keys=((Time=0.0,Value=0.0),(Time=1.0,Value=1.0))))");

	// A failed read must leave the out parameter alone, so one marker serves all four misses: an
	// absent key, an absent section, a different branch and an unknown branch.
	Value = TEXT("untouched");
	EXPECT_FALSE(GConfig->GetString(ProjectSettings, TEXT("Missing"), Value, GGameIni));
	EXPECT_FALSE(GConfig->GetString(TEXT("No Section"), TEXT("ProjectVersion"), Value, GGameIni));
	EXPECT_FALSE(GConfig->GetString(ProjectSettings, TEXT("ProjectVersion"), Value, GEngineIni));
	EXPECT_FALSE(GConfig->GetString(ProjectSettings, TEXT("ProjectVersion"), Value, FString(TEXT("NoSuchBranch"))));
	EXPECT_EQ(S(Value), "untouched");
}

TEST(ConfigTests, TypedGettersReadTheValueText)
{
	FEngineTestEnvironment Environment;
	Environment.WriteProjectFile(TEXT("Config/DefaultEngine.ini"), FString(TEXT("[N]\nInt=42\nNegative=-7 apples\nFloat=0.75\nDouble=2.5e-3\nYes=True\nOn=on\nOne=1\nNo=False\nWord=maybe\n")));
	Environment.ReloadConfig();

	int32 Int = 0;
	EXPECT_TRUE(GConfig->GetInt(TEXT("N"), TEXT("Int"), Int, GEngineIni));
	EXPECT_EQ(Int, 42);
	// Reading stops where the number ends, so the trailing word does no harm and the call still
	// succeeds.
	EXPECT_TRUE(GConfig->GetInt(TEXT("N"), TEXT("Negative"), Int, GEngineIni));
	EXPECT_EQ(Int, -7);
	float Float = 0.0f;
	EXPECT_TRUE(GConfig->GetFloat(TEXT("N"), TEXT("Float"), Float, GEngineIni));
	// 0.75 has an exact binary form, so plain equality holds.
	EXPECT_EQ(Float, 0.75f);
	double Double = 0.0;
	EXPECT_TRUE(GConfig->GetDouble(TEXT("N"), TEXT("Double"), Double, GEngineIni));
	EXPECT_DOUBLE_EQ(Double, 2.5e-3);
	// "maybe" is no boolean word, yet its read succeeds and gives false. The return value tells
	// only that the key was found, not that its text made sense.
	const std::pair<const TCHAR*, bool> Bools[] = {{TEXT("Yes"), true}, {TEXT("On"), true}, {TEXT("One"), true}, {TEXT("No"), false}, {TEXT("Word"), false}};
	for (const auto& [Key, Expected] : Bools)
	{
		// Starts as the opposite of the expected value, so a getter that returns true without
		// writing fails the check.
		bool Value = !Expected;
		EXPECT_TRUE(GConfig->GetBool(TEXT("N"), Key, Value, GEngineIni));
		EXPECT_EQ(Value, Expected) << S(FString(Key));
	}
	Int = 5;
	EXPECT_FALSE(GConfig->GetInt(TEXT("N"), TEXT("Missing"), Int, GEngineIni));
	EXPECT_EQ(Int, 5);
}

TEST(ConfigTests, SettersFlushTheDifferencesToTheUsersFileAndReadBackExactly)
{
	FEngineTestEnvironment Environment;
	Environment.WriteProjectFile(TEXT("Config/DefaultGameUserSettings.ini"), FString(TEXT("[/Script/Quorvane.QV_GameUserSettings]\nMasterVolume=1.0\nUIVolume=0.75\n[Internationalization.AssetGroupCultures]\nUI=de\n")));
	Environment.ReloadConfig();

	const TCHAR* Section = TEXT("/Script/Quorvane.QV_GameUserSettings");
	GConfig->SetFloat(Section, TEXT("MusicVolume"), 0.1f, GGameUserSettingsIni);
	GConfig->SetDouble(Section, TEXT("Precise"), 0.1, GGameUserSettingsIni);
	GConfig->SetInt(Section, TEXT("FPSLimitIndex"), 3, GGameUserSettingsIni);
	GConfig->SetBool(Section, TEXT("bIsInitBootComplete"), true, GGameUserSettingsIni);
	// The parser trims unquoted outer spaces, so this value survives only if the writer quotes it
	// and escapes its backslashes.
	GConfig->SetString(Section, TEXT("DefaultScreenshotSavePath"), TEXT("  C:\\Shots\\  "), GGameUserSettingsIni);
	GConfig->SetString(TEXT("Internationalization"), TEXT("Culture"), TEXT("de-AT"), GGameUserSettingsIni);
	EXPECT_TRUE(GConfig->EmptySection(TEXT("Internationalization.AssetGroupCultures"), GGameUserSettingsIni));
	EXPECT_FALSE(GConfig->EmptySection(TEXT("No Such Section"), GGameUserSettingsIni));
	EXPECT_TRUE(GConfig->RemoveKey(Section, TEXT("UIVolume"), GGameUserSettingsIni));
	// An equals sign in a key would move the split between key and value when the line is read
	// back, so the set is refused. The last check of this test confirms that nothing was stored.
	GConfig->SetString(Section, TEXT("Bad=Key"), TEXT("refused"), GGameUserSettingsIni);
	GConfig->Flush(false, GGameUserSettingsIni);

	const std::string Written = TestFiles::ReadBytes(Environment.GetUserConfigDir() + TEXT("GameUserSettings.ini"));
	// MasterVolume still has its default value, and only differences go into the user's file.
	EXPECT_EQ(Written.find("MasterVolume"), std::string::npos) << Written;
	// The float is written as a short 0.1 rather than with the digits of its binary value, and
	// must still read back as exactly 0.1f below.
	EXPECT_NE(Written.find("MusicVolume=0.1\r\n"), std::string::npos) << Written;

	Environment.ReloadConfig();
	float Music = 0.0f;
	double Precise = 0.0;
	int32 Index = 0;
	bool bBoot = false;
	FString Text;
	EXPECT_TRUE(GConfig->GetFloat(Section, TEXT("MusicVolume"), Music, GGameUserSettingsIni));
	EXPECT_EQ(Music, 0.1f);
	EXPECT_TRUE(GConfig->GetDouble(Section, TEXT("Precise"), Precise, GGameUserSettingsIni));
	EXPECT_EQ(Precise, 0.1);
	EXPECT_TRUE(GConfig->GetInt(Section, TEXT("FPSLimitIndex"), Index, GGameUserSettingsIni));
	EXPECT_EQ(Index, 3);
	EXPECT_TRUE(GConfig->GetBool(Section, TEXT("bIsInitBootComplete"), bBoot, GGameUserSettingsIni));
	EXPECT_TRUE(bBoot);
	EXPECT_TRUE(GConfig->GetString(Section, TEXT("DefaultScreenshotSavePath"), Text, GGameUserSettingsIni));
	EXPECT_EQ(S(Text), "  C:\\Shots\\  ");
	EXPECT_TRUE(GConfig->GetString(Section, TEXT("MasterVolume"), Text, GGameUserSettingsIni));
	// UIVolume and the UI culture are both set in the defaults, so the user's file has to record
	// their removal. Otherwise the reload would bring them back.
	EXPECT_FALSE(GConfig->GetString(Section, TEXT("UIVolume"), Text, GGameUserSettingsIni));
	EXPECT_FALSE(GConfig->GetString(TEXT("Internationalization.AssetGroupCultures"), TEXT("UI"), Text, GGameUserSettingsIni));
	EXPECT_TRUE(GConfig->DoesSectionExist(TEXT("Internationalization.AssetGroupCultures"), GGameUserSettingsIni));
	EXPECT_TRUE(GConfig->GetString(TEXT("Internationalization"), TEXT("Culture"), Text, GGameUserSettingsIni));
	EXPECT_EQ(S(Text), "de-AT");
	EXPECT_FALSE(GConfig->GetString(Section, TEXT("Bad=Key"), Text, GGameUserSettingsIni));
}

TEST(ConfigTests, FlushWithRemoveFromCacheReadsTheFileAgainAndPlainFilesWork)
{
	FEngineTestEnvironment Environment;
	GConfig->SetString(TEXT("S"), TEXT("K"), TEXT("v"), GEngineIni);
	// With true the branch leaves the cache after it is saved, so the next read loads the file
	// again and sees the text written behind the cache's back.
	GConfig->Flush(true, GEngineIni);
	TestFiles::WriteBytes(Environment.GetUserConfigDir() + TEXT("Engine.ini"), "[S]\nK=changed on disk\n");
	FString Value;
	EXPECT_TRUE(GConfig->GetString(TEXT("S"), TEXT("K"), Value, GEngineIni));
	EXPECT_EQ(S(Value), "changed on disk");

	// A path to an .ini file is served on its own, with no project defaults beneath it.
	const FString Plain = Environment.GetSavedDir() + TEXT("Plain/Settings.ini");
	EXPECT_FALSE(GConfig->GetString(TEXT("S"), TEXT("K"), Value, Plain));
	GConfig->SetArray(TEXT("S"), TEXT("List"), TArray<FString>({FString(TEXT("a")), FString(TEXT("b"))}), Plain);
	GConfig->Flush(true, Plain);
	// With no defaults to differ from, the whole content is written. The "." command keeps
	// repeated values, which "+" would drop on reading.
	EXPECT_EQ(TestFiles::ReadBytes(Plain), "[S]\r\n.List=a\r\n.List=b\r\n");
	TArray<FString> List;
	EXPECT_EQ(GConfig->GetArray(TEXT("S"), TEXT("List"), List, Plain), 2);

	// This name is neither a branch nor an .ini path, so the set must not take hold, and the flush
	// below must not create a file of that name.
	GConfig->SetString(TEXT("S"), TEXT("K"), TEXT("v"), FString(TEXT("Engin")));
	GConfig->Flush(false);
	EXPECT_FALSE(IFileManager::Get().FileExists(TEXT("Engin")));
	EXPECT_FALSE(GConfig->GetString(TEXT("S"), TEXT("K"), Value, FString(TEXT("Engin"))));
}

TEST(ConfigTests, ABranchReloadedByForceForgetsChangesAndADeletedUsersFile)
{
	FEngineTestEnvironment Environment;
	Environment.WriteProjectFile(TEXT("Config/DefaultGameUserSettings.ini"), FString(TEXT("[S]\nVersion=5\n")));
	Environment.ReloadConfig();
	const FString UserFile = GConfig->GetConfigFilename(*GGameUserSettingsIni);
	EXPECT_EQ(S(UserFile), S(Environment.GetUserConfigDir() + TEXT("GameUserSettings.ini")));
	EXPECT_TRUE(GConfig->GetConfigFilename(TEXT("NoSuchBranch")).IsEmpty());

	GConfig->SetInt(TEXT("S"), TEXT("Version"), 1, GGameUserSettingsIni);
	GConfig->Flush(false, GGameUserSettingsIni);
	FString Name;
	// Without the force argument the branch keeps its current state, and the read through Name
	// still gives the user's 1.
	EXPECT_TRUE(FConfigCacheIni::LoadGlobalIniFile(Name, TEXT("GameUserSettings")));
	int32 Version = 0;
	EXPECT_TRUE(GConfig->GetInt(TEXT("S"), TEXT("Version"), Version, Name));
	EXPECT_EQ(Version, 1);

	// Asserted, because a user's file that survived would still supply the 1 and make the check
	// for the default meaningless.
	ASSERT_TRUE(IFileManager::Get().Delete(*UserFile));
	// The last argument forces a fresh load. With the user's file gone, the cached 1 is dropped
	// and the default 5 shows again.
	EXPECT_TRUE(FConfigCacheIni::LoadGlobalIniFile(Name, TEXT("GameUserSettings"), nullptr, true));
	EXPECT_EQ(S(Name), "GameUserSettings");
	EXPECT_TRUE(GConfig->GetInt(TEXT("S"), TEXT("Version"), Version, Name));
	EXPECT_EQ(Version, 5);
}
