/*
 * Compares what the engine's reflection data says about the FSL module, its classes, its
 * enumeration and its functions with tables written out here. The function tables go through
 * ExpectRows, which looks each name up in its class and checks flags and parameters, the latter by
 * way of DescribeParameters. Content finds these items by name, so a changed name, parameter order
 * or flag can break it even where the C++ code still compiles. The last test calls accessors
 * through ProcessEvent to show that the registered entries also run.
 */
#include "FSL.h"
#include "FSLBPLibrary.h"
#include "FSLFile.h"
#include "FSLTestSupport.h"

#include "Modules/ModuleManager.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"

#include <vector>

namespace
{
	// ExpectRows turns this into two flags: Callable means BlueprintCallable alone, Pure means
	// both BlueprintCallable and BlueprintPure, and NotFromScripts means neither.
	enum class EScriptUse
	{
		Callable,
		Pure,
		NotFromScripts
	};

	// One function's expected registration. Changing a function's signature means changing its row
	// as well.
	struct FFunctionRow
	{
		const char* Name;
		EScriptUse Use;
		// Parameters in declaration order, each marked "out " when it is an output; the return value last.
		std::vector<std::string> Parameters;
	};

	// The static library functions. CreateFile and ReadFile are expected to be pure although they
	// have outputs, so the use can't be derived from the parameter list. A function without a row
	// here isn't checked.
	const FFunctionRow LibraryRows[] = {
	    {"CopyDirectory", EScriptUse::Callable, {"SourceDirectory", "DestinationDirectory", "bOverwriteExistingDirectory", "ReturnValue"}},
	    {"CopyFileObject", EScriptUse::Callable, {"File", "AbsoluteDestination", "out bSuccess", "out CopiedFile"}},
	    {"CreateDirectory", EScriptUse::Callable, {"NewDirectoryPath", "ReturnValue"}},
	    {"CreateDirectoryTree", EScriptUse::Callable, {"NewDirectoryTreePath", "ReturnValue"}},
	    {"CreateFile", EScriptUse::Pure, {"Directory", "Name", "out bSuccess", "out NewCreatedFile"}},
	    {"CreateFullPath", EScriptUse::Pure, {"Directory", "Name", "ReturnValue"}},
	    {"DeleteDirectory", EScriptUse::Callable, {"Directory", "bRecursively", "ReturnValue"}},
	    {"DeleteFileObject", EScriptUse::Callable, {"File", "out bSuccess"}},
	    {"DirectoryExists", EScriptUse::Pure, {"DirectoryPath", "ReturnValue"}},
	    {"FileExists", EScriptUse::Pure, {"Directory", "Name", "ReturnValue"}},
	    {"GetDirectoryAndFileFromString", EScriptUse::Pure, {"InputString", "out Directory", "out File"}},
	    {"GetDirectoryContent", EScriptUse::Pure, {"SourceDirectory", "bFiles", "bDirectories", "ReturnValue"}},
	    {"GetDirectoryFromString", EScriptUse::Pure, {"InputString", "ReturnValue"}},
	    {"GetExtensionFromString", EScriptUse::Pure, {"File", "ReturnValue"}},
	    {"GetFileFromDirectoryString", EScriptUse::Pure, {"Directory", "ReturnValue"}},
	    {"GetGameContentDirectory", EScriptUse::Pure, {"ReturnValue"}},
	    {"GetGameDirectoryRoot", EScriptUse::Pure, {"ReturnValue"}},
	    {"GetGameExecutableDirectory", EScriptUse::Pure, {"ReturnValue"}},
	    {"GetGameSavedDirectory", EScriptUse::Pure, {"ReturnValue"}},
	    {"GetGameUprojectRoot", EScriptUse::Pure, {"ReturnValue"}},
	    {"GetPlatformPathSlashCharacter", EScriptUse::Pure, {"ReturnValue"}},
	    {"MoveDirectory", EScriptUse::Callable, {"SourceDirectory", "DestinationDirectory", "ReturnValue"}},
	    {"MoveFileObject", EScriptUse::Callable, {"File", "AbsoluteDestination", "out bSuccess"}},
	    {"ReadFile", EScriptUse::Pure, {"Directory", "Name", "out bSuccess", "out ReadFile"}},
	    {"RenameDirectory", EScriptUse::Callable, {"FullDirectoryPath", "NewDirectoryName", "ReturnValue"}},
	    {"RenameFileObject", EScriptUse::Callable, {"File", "NewFileName", "out bSuccess"}},
	};

	// The member functions of UFSLFile. Three accessors are registered without being callable from
	// scripts, and GetFullPath is the one path accessor scripts may call.
	const FFunctionRow FileRows[] = {
	    {"AppendString", EScriptUse::Callable, {"StringToAppend"}},
	    {"GetBytes", EScriptUse::Pure, {"ReturnValue"}},
	    {"GetDirectory", EScriptUse::NotFromScripts, {"ReturnValue"}},
	    {"GetExtension", EScriptUse::NotFromScripts, {"ReturnValue"}},
	    {"GetFullPath", EScriptUse::Pure, {"ReturnValue"}},
	    {"GetName", EScriptUse::NotFromScripts, {"ReturnValue"}},
	    {"GetSingleString", EScriptUse::Pure, {"ReturnValue"}},
	    {"GetSizeInBytes", EScriptUse::Pure, {"ReturnValue"}},
	    {"GetSizeInMegaBytes", EScriptUse::Pure, {"ReturnValue"}},
	    {"GetSound", EScriptUse::Pure, {"ReturnValue"}},
	    {"GetStrings", EScriptUse::Pure, {"ReturnValue"}},
	    {"GetTexture", EScriptUse::Pure, {"out ConversionResult", "out Texture"}},
	    {"WriteBytes", EScriptUse::Callable, {"ByteDataToWrite", "ReturnValue"}},
	};

	std::vector<std::string> DescribeParameters(const UFunction* Function)
	{
		std::vector<std::string> Parameters;
		// Parameters come first in a function's property list, so the loop ends at the first
		// property without CPF_Parm, where locals would begin.
		for (TFieldIterator<FProperty> It(Function); It && It->HasAnyPropertyFlags(CPF_Parm); ++It)
		{
			const bool bReturn = It->HasAnyPropertyFlags(CPF_ReturnParm);
			const bool bOut = It->HasAnyPropertyFlags(CPF_OutParm);
			// The engine marks a return value as an output too, so the "out " prefix is held back
			// for it: CreateFile's third parameter reads "out bSuccess", while a result reads just
			// "ReturnValue".
			Parameters.push_back(std::string(bOut && !bReturn ? "out " : "") + ToUtf8(It->GetName()));
			// Parameters are expected to be registered as plain values or outputs, without const
			// or reference marks.
			EXPECT_FALSE(It->HasAnyPropertyFlags(CPF_ConstParm | CPF_ReferenceParm)) << ToUtf8(It->GetName());
		}
		return Parameters;
	}

	// The flag bStatic applies to the whole table, so static and member functions need separate
	// tables.
	void ExpectRows(UClass* Class, const FFunctionRow* Rows, size_t Count, bool bStatic)
	{
		for (size_t Index = 0; Index < Count; ++Index)
		{
			const FFunctionRow& Row = Rows[Index];
			// Adds the function's name to failures reported below, which otherwise show only the
			// shared line in this loop.
			SCOPED_TRACE(Row.Name);
			const UFunction* Function = Class->FindFunctionByName(FName(FromUtf8(Row.Name)));
			// The lines below need the function. A missing one returns from ExpectRows, so the
			// remaining rows of that table go unchecked in this run.
			ASSERT_NE(Function, nullptr);
			EXPECT_TRUE(Function->HasAllFunctionFlags(FUNC_Final | FUNC_Native | FUNC_Public));
			EXPECT_EQ(Function->HasAnyFunctionFlags(FUNC_Static), bStatic);
			EXPECT_EQ(Function->HasAnyFunctionFlags(FUNC_BlueprintCallable), Row.Use != EScriptUse::NotFromScripts);
			EXPECT_EQ(Function->HasAnyFunctionFlags(FUNC_BlueprintPure), Row.Use == EScriptUse::Pure);
			// None of these may be set, so that a function turned into an event, a network call or
			// a console command is noticed.
			EXPECT_FALSE(Function->HasAnyFunctionFlags(FUNC_Const | FUNC_Event | FUNC_Net | FUNC_Exec | FUNC_HasDefaults | FUNC_BlueprintEvent));
			const std::vector<std::string> Parameters = DescribeParameters(Function);
			EXPECT_EQ(Parameters, Row.Parameters);
			bool bHasOut = false;
			for (const std::string& Parameter : Row.Parameters)
			{
				// Searching backwards from position 0 can match only at the start, which makes
				// this a test for the prefix.
				bHasOut = bHasOut || Parameter.rfind("out ", 0) == 0;
			}
			// Only real outputs count here. GetBytes has just a return value and must not carry
			// the flag, while GetTexture has two outputs and must.
			EXPECT_EQ(Function->HasAnyFunctionFlags(FUNC_HasOutParms), bHasOut);
		}
	}

	// Fits only functions that take nothing and return one FString, because the record below has
	// room for nothing else.
	FString CallAccessor(UFSLFile* File, const TCHAR* FunctionName)
	{
		UFunction* Function = File->FindFunctionChecked(FName(FunctionName));
		// ProcessEvent reads and writes this memory by the function's property offsets, so its
		// layout must match the parameter list. The string is constructed here and destroyed by
		// the struct.
		struct
		{
			FString ReturnValue;
		} Parms;
		File->ProcessEvent(Function, &Parms);
		return Parms.ReturnValue;
	}
}

TEST(FSLRegistration, ModuleLoadsUnderItsNameAndIsNoGameModule)
{
	IModuleInterface* Module = FModuleManager::Get().LoadModule(TEXT("FSL"));
	ASSERT_NE(Module, nullptr);
	EXPECT_NE(dynamic_cast<FFSLModule*>(Module), nullptr);
	EXPECT_FALSE(Module->IsGameModule());
	EXPECT_TRUE(Module->SupportsDynamicReloading());
	EXPECT_TRUE(Module->SupportsAutomaticShutdown());
	// A second load must hand back the module that is already running.
	EXPECT_EQ(FModuleManager::Get().LoadModule(TEXT("FSL")), Module);
}

TEST(FSLRegistration, TypesAreFoundInTheScriptPackageUnderTheirRegisteredNames)
{
	// Registered names drop the leading U of the C++ class, which is why the lookup of "UFSLFile"
	// further down must find nothing.
	UClass* Library = FindObject<UClass>(nullptr, TEXT("/Script/FSL.FSLBPLibrary"));
	UClass* File = FindObject<UClass>(nullptr, TEXT("/Script/FSL.FSLFile"));
	EXPECT_EQ(Library, UFSLBPLibrary::StaticClass());
	EXPECT_EQ(File, UFSLFile::StaticClass());
	EXPECT_EQ(FindObject<UClass>(nullptr, TEXT("/Script/FSL.UFSLFile")), nullptr);
	EXPECT_EQ(UFSLBPLibrary::StaticClass()->GetSuperClass(), UBlueprintFunctionLibrary::StaticClass());
	EXPECT_EQ(UFSLFile::StaticClass()->GetSuperClass(), UObject::StaticClass());
	for (UClass* Class : {UFSLBPLibrary::StaticClass(), UFSLFile::StaticClass()})
	{
		EXPECT_TRUE(Class->HasAnyClassFlags(CLASS_Native));
		EXPECT_FALSE(Class->HasAnyClassFlags(CLASS_Abstract | CLASS_Transient | CLASS_Deprecated | CLASS_Config));
	}
}

TEST(FSLRegistration, ImageConversionResultIsAScopedByteEnumerationInItsOrder)
{
	const UEnum* Enum = StaticEnum<EImageConversionResult>();
	ASSERT_NE(Enum, nullptr);
	EXPECT_EQ(FindObject<UEnum>(nullptr, TEXT("/Script/FSL.EImageConversionResult")), Enum);
	EXPECT_EQ(Enum->GetCppForm(), UEnum::ECppForm::EnumClass);
	// The position in this array is the expected numeric value, from Success at 0 to UnknownError
	// at 3, so inserting or reordering entries fails here.
	const char* Names[] = {"Success", "UnknownFormat", "FileNotFound", "UnknownError"};
	for (int32 Value = 0; Value < 4; ++Value)
	{
		EXPECT_EQ(ToUtf8(Enum->GetNameByValue(Value).ToString()), std::string("EImageConversionResult::") + Names[Value]);
	}
	static_assert(sizeof(EImageConversionResult) == 1);
}

TEST(FSLRegistration, EveryFunctionCarriesItsSignatureAndScriptFlags)
{
	// Library functions are static and called on the class default object; those of UFSLFile need
	// an instance.
	ExpectRows(UFSLBPLibrary::StaticClass(), LibraryRows, std::size(LibraryRows), true);
	ExpectRows(UFSLFile::StaticClass(), FileRows, std::size(FileRows), false);
}

TEST(FSLRegistration, FileFieldsAreProtectedAndReadOnlyToScripts)
{
	std::vector<std::string> Names;
	// Leaves out inherited properties, so the names collected are the class's own.
	for (TFieldIterator<FProperty> It(UFSLFile::StaticClass(), EFieldIteratorFlags::ExcludeSuper); It; ++It)
	{
		Names.push_back(ToUtf8(It->GetName()));
		EXPECT_NE(CastField<FStrProperty>(*It), nullptr);
		EXPECT_TRUE(It->HasAllPropertyFlags(CPF_BlueprintVisible | CPF_BlueprintReadOnly | CPF_NativeAccessSpecifierProtected));
		EXPECT_FALSE(It->HasAnyPropertyFlags(CPF_Edit | CPF_Config | CPF_Transient | CPF_Net));
	}
	// The comparison covers the order as well, so moving a field fails even if all three remain.
	EXPECT_EQ(Names, (std::vector<std::string>{"Name", "Extension", "Directory"}));
}

TEST(FSLRegistration, AccessorsHiddenFromScriptsAnswerThroughReflection)
{
	// The object needs no file on disk, as these accessors work on its stored names alone.
	UFSLFile* File = UFSLFile::MakeFileObject(TEXT("C:/a"), TEXT("photo.tar.gz"));
	EXPECT_EQ(ToUtf8(CallAccessor(File, TEXT("GetDirectory"))), "C:/a");
	EXPECT_EQ(ToUtf8(CallAccessor(File, TEXT("GetName"))), "photo.tar.gz");
	EXPECT_EQ(ToUtf8(CallAccessor(File, TEXT("GetExtension"))), "gz");
	EXPECT_EQ(ToUtf8(CallAccessor(File, TEXT("GetFullPath"))), "C:/a/photo.tar.gz");
}
