/*
 * Checks the SystemDialogs module as content sees it: through class, enumeration and function
 * lookup by name, and through calls made with raw parameter memory. FindLibrary finds a class, and
 * FParameterRecord holds the arguments, runs the function and keeps its outputs for checking. The
 * later tests queue answers on the fixture's Host before calling, then compare the recorded dialog
 * calls with the values written back. The last test goes one step further and calls a dialog from
 * a script function built on the spot.
 */
#include "DialogTestSupport.h"
#include "FDLFunctionLibrary.h"
#include "SystemDialogs.h"
#include "SystemDialogsBPLibrary.h"

#include "Modules/ModuleManager.h"
#include "UObject/Class.h"
#include "UObject/ContentClass.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"
#include "UObject/UObjectGlobals.h"

namespace
{
	// Registers pending classes first, as a lookup by name finds only registered ones. The name
	// goes without its C++ prefix, as in "/Script/SystemDialogs.FDLFunctionLibrary" for
	// UFDLFunctionLibrary. The result is null when nothing matches, so callers assert on it.
	UClass* FindLibrary(const TCHAR* Name)
	{
		ProcessNewlyLoadedUObjects();
		return FindObject<UClass>(nullptr, *(FString(TEXT("/Script/SystemDialogs.")) + Name));
	}

	// A parameter record for one call through reflection, as the content builds it.
	class FParameterRecord
	{
	public:
		// Makes one zeroed block of ParmsSize bytes and then initialises each property in place,
		// so that strings and arrays are valid objects before a test assigns to them.
		explicit FParameterRecord(UFunction* InFunction)
			: Function(InFunction)
		{
			Memory.SetNumZeroed(Function->ParmsSize);
			for (TFieldIterator<FProperty> It(Function); It; ++It)
			{
				It->InitializeValue_InContainer(Memory.GetData());
			}
		}

		// The byte array frees only its own block, so the strings and arrays living inside it must
		// be destroyed one by one to release their memory.
		~FParameterRecord()
		{
			for (TFieldIterator<FProperty> It(Function); It; ++It)
			{
				It->DestroyValue_InContainer(Memory.GetData());
			}
		}

		// Finds a parameter by name and returns a reference into the record, valid while the
		// record lives. T must match the property's C++ type exactly, because only the name is
		// checked.
		template<typename T>
		T& Get(const TCHAR* Name)
		{
			FProperty* Property = FindFProperty<FProperty>(Function, Name);
			check(Property != nullptr);
			return *Property->ContainerPtrToValuePtr<T>(Memory.GetData());
		}

		void* Data() { return Memory.GetData(); }

		// The library functions are static, so the class default object serves as the target.
		// Outputs and the return value land in the same memory, where Get reads them.
		void Call(UClass* Class)
		{
			Class->GetDefaultObject()->ProcessEvent(Function, Memory.GetData());
		}

	private:
		// Not owned, but the destructor still walks its properties, so the function must outlive
		// the record.
		UFunction* Function;
		TArray<uint8> Memory;
	};

	TEST(SystemDialogsModule, LoadsUnderItsNameAndDoesNothingMore)
	{
		FModuleManager& Manager = FModuleManager::Get();
		IModuleInterface* Module = Manager.LoadModule(TEXT("SystemDialogs"));
		ASSERT_NE(Module, nullptr);
		// A module can load under the right name and still be another class, so the concrete type
		// is checked too.
		EXPECT_NE(dynamic_cast<FSystemDialogsModule*>(Module), nullptr);
		EXPECT_FALSE(Module->IsGameModule());
		EXPECT_TRUE(Module->SupportsDynamicReloading());
		EXPECT_TRUE(Module->SupportsAutomaticShutdown());
		// Module must not be used after this line, as unloading may destroy the object it points
		// to.
		Manager.UnloadModule(TEXT("SystemDialogs"));
		EXPECT_FALSE(Manager.IsModuleLoaded(TEXT("SystemDialogs")));
	}

	TEST(SystemDialogsReflection, RegistersTwoLibrariesAndThePlainEnumeration)
	{
		UClass* Dialogs = FindLibrary(TEXT("FDLFunctionLibrary"));
		UClass* Sample = FindLibrary(TEXT("SystemDialogsBPLibrary"));
		ASSERT_NE(Dialogs, nullptr);
		ASSERT_NE(Sample, nullptr);
		EXPECT_EQ(Dialogs, UFDLFunctionLibrary::StaticClass());
		EXPECT_EQ(Dialogs->GetSuperClass(), UBlueprintFunctionLibrary::StaticClass());
		EXPECT_EQ(Sample->GetSuperClass(), UBlueprintFunctionLibrary::StaticClass());
		EXPECT_EQ(U(Dialogs->GetPackage()->GetName()), u"/Script/SystemDialogs");
		EXPECT_FALSE(Dialogs->HasAnyClassFlags(CLASS_Abstract | CLASS_Transient | CLASS_Deprecated));

		UEnum* Flags = StaticEnum<ESystemDialogsFlags>();
		ASSERT_NE(Flags, nullptr);
		EXPECT_EQ(U(Flags->GetName()), u"ESystemDialogsFlags");
		// A plain enumeration is stored as a byte in reflection, which is why the tests below read
		// and write Flags as uint8.
		EXPECT_EQ(Flags->GetCppForm(), UEnum::ECppForm::Regular);
		EXPECT_FALSE(Flags->HasAnyEnumFlags(EEnumFlags::Flags));
		// A lower bound leaves room for the extra MAX entry that the engine's header tool can
		// append after the declared values.
		ASSERT_GE(Flags->NumEnums(), 2);
		EXPECT_EQ(U(Flags->GetNameStringByIndex(0)), u"Single");
		EXPECT_EQ(Flags->GetValueByIndex(0), 0);
		EXPECT_EQ(U(Flags->GetNameStringByIndex(1)), u"Multiple");
		EXPECT_EQ(Flags->GetValueByIndex(1), 1);
	}

	// One expected signature. Parameters lists the names in declaration order with ReturnValue at
	// the end, and Access is the single access flag that must be present.
	struct FFunctionCase
	{
		const TCHAR* Class;
		const TCHAR* Function;
		EFunctionFlags Access;
		bool bHasOutParms;
		std::vector<std::u16string> Parameters;
	};

	TEST(SystemDialogsReflection, OffersFourStaticCallableFunctions)
	{
		const FFunctionCase Cases[] = {
			{TEXT("SystemDialogsBPLibrary"), TEXT("SystemDialogsSampleFunction"), FUNC_Public, false, {u"Param", u"ReturnValue"}},
			{TEXT("FDLFunctionLibrary"), TEXT("OpenFileDialog"), FUNC_Private, true, {u"DialogTitle", u"DefaultPath", u"DefaultFile", u"FileTypes", u"Flags", u"OutFilenames", u"ReturnValue"}},
			{TEXT("FDLFunctionLibrary"), TEXT("OpenFolderDialog"), FUNC_Private, true, {u"DialogTitle", u"DefaultPath", u"OutFolderName", u"ReturnValue"}},
			{TEXT("FDLFunctionLibrary"), TEXT("SaveFileDialog"), FUNC_Private, true, {u"DialogTitle", u"DefaultPath", u"DefaultFile", u"FileTypeDescription", u"FileType", u"Flags", u"OutFilenames", u"ReturnValue"}},
		};
		for (const FFunctionCase& Case : Cases)
		{
			SCOPED_TRACE(TCHAR_TO_UTF8(Case.Function));
			UClass* Class = FindLibrary(Case.Class);
			ASSERT_NE(Class, nullptr);
			UFunction* Function = Class->FindFunctionByName(Case.Function);
			ASSERT_NE(Function, nullptr);
			// FUNC_Private concerns C++ access only; the three dialog functions carry it and still
			// have to be callable from content.
			EXPECT_TRUE(Function->HasAllFunctionFlags(FUNC_Static | FUNC_Final | FUNC_Native | FUNC_BlueprintCallable | Case.Access));
			EXPECT_FALSE(Function->HasAnyFunctionFlags(FUNC_BlueprintPure | FUNC_Const | FUNC_Event | FUNC_Net | FUNC_Exec | FUNC_HasDefaults));
			EXPECT_EQ(Function->HasAnyFunctionFlags(FUNC_HasOutParms), Case.bHasOutParms);
			std::vector<std::u16string> Parameters;
			// The iterator yields properties in declaration order. Comparing the whole list
			// therefore catches a reordered parameter as well as a renamed or missing one.
			for (TFieldIterator<FProperty> It(Function); It; ++It)
			{
				Parameters.push_back(U(It->GetName()));
			}
			EXPECT_EQ(Parameters, Case.Parameters);
		}
	}

	TEST(SystemDialogsReflection, SampleFunctionAlwaysAnswersMinusOne)
	{
		UClass* Sample = FindLibrary(TEXT("SystemDialogsBPLibrary"));
		ASSERT_NE(Sample, nullptr);
		for (const float Param : {0.0f, 2.5f, -1.0f})
		{
			// A fresh record per value starts with a ReturnValue of zero, so -1 can only have been
			// written by the call.
			FParameterRecord Record(Sample->FindFunctionByName(TEXT("SystemDialogsSampleFunction")));
			Record.Get<float>(TEXT("Param")) = Param;
			Record.Call(Sample);
			EXPECT_EQ(Record.Get<float>(TEXT("ReturnValue")), -1.0f);
		}
	}

	// Unlike FolderDialogTest, this fixture adds no COM initialisation, so a test that opens the
	// folder dialog has to do that itself.
	class SystemDialogsCallTest : public FDialogTest
	{
	};

	TEST_F(SystemDialogsCallTest, FlagsReachBothFileDialogsUnchanged)
	{
		UClass* Dialogs = FindLibrary(TEXT("FDLFunctionLibrary"));
		ASSERT_NE(Dialogs, nullptr);
		for (const TCHAR* FunctionName : {TEXT("OpenFileDialog"), TEXT("SaveFileDialog")})
		{
			SCOPED_TRACE(TCHAR_TO_UTF8(FunctionName));
			Host.AcceptFiles({u"C:\\Pictures\\a.png"});
			FParameterRecord Record(Dialogs->FindFunctionByName(FunctionName));
			Record.Get<FString>(TEXT("DialogTitle")) = TEXT("Pick");
			Record.Get<uint8>(TEXT("Flags")) = ESystemDialogsFlags::Multiple;
			Record.Get<TArray<FString>>(TEXT("OutFilenames")).Add(TEXT("earlier"));
			Record.Call(Dialogs);

			const DWORD DialogFlags = Host.GetFileDialogCalls().back().Record.Flags;
			EXPECT_NE(DialogFlags & OFN_ALLOWMULTISELECT, 0u);
			EXPECT_EQ(Host.GetFileDialogCalls().back().Title, u"Pick");
			EXPECT_TRUE(Record.Get<bool>(TEXT("ReturnValue")));
		}
		// The loop ran OpenFileDialog first and SaveFileDialog second, so the first and last
		// recorded calls belong to those two.
		EXPECT_EQ(Host.GetFileDialogCalls().front().Mode, EWindowsFileDialogMode::Open);
		EXPECT_EQ(Host.GetFileDialogCalls().back().Mode, EWindowsFileDialogMode::Save);
	}

	TEST_F(SystemDialogsCallTest, DialogResultsComeBackThroughTheParameterRecord)
	{
		UClass* Dialogs = FindLibrary(TEXT("FDLFunctionLibrary"));
		ASSERT_NE(Dialogs, nullptr);

		// The second file has no extension on purpose: the "*.png" filter supplies one, so
		// "C:\Pictures\b" comes back as "C:/Pictures/b.png".
		Host.AcceptFiles({u"C:\\Pictures\\a.png", u"C:\\Pictures\\b"});
		FParameterRecord Open(Dialogs->FindFunctionByName(TEXT("OpenFileDialog")));
		Open.Get<FString>(TEXT("FileTypes")) = TEXT("PNG image|*.png");
		Open.Get<uint8>(TEXT("Flags")) = ESystemDialogsFlags::Multiple;
		// Results are appended to what the array already holds. The old entry keeps its backslash,
		// which shows that only new names are converted.
		Open.Get<TArray<FString>>(TEXT("OutFilenames")).Add(TEXT("earlier\\entry"));
		Open.Call(Dialogs);
		EXPECT_TRUE(Open.Get<bool>(TEXT("ReturnValue")));
		EXPECT_EQ(U(Open.Get<TArray<FString>>(TEXT("OutFilenames"))), (std::vector<std::u16string>{u"earlier\\entry", u"C:/Pictures/a.png", u"C:/Pictures/b.png"}));

		Host.AcceptFiles({u"C:\\Out\\photo"});
		FParameterRecord Save(Dialogs->FindFunctionByName(TEXT("SaveFileDialog")));
		// With no description given, the filter label is derived from the type: ".png" yields the
		// pair "PNG" and ".png", and "photo" becomes "photo.png".
		Save.Get<FString>(TEXT("FileType")) = TEXT(".png");
		Save.Call(Dialogs);
		EXPECT_TRUE(Save.Get<bool>(TEXT("ReturnValue")));
		EXPECT_EQ(Host.GetFileDialogCalls().back().Filter, (std::vector<std::u16string>{u"PNG", u".png"}));
		EXPECT_EQ(U(Save.Get<TArray<FString>>(TEXT("OutFilenames"))), std::vector<std::u16string>{u"C:/Out/photo.png"});

		// The folder dialog needs COM on the calling thread, while the file dialogs above ran
		// without it.
		ASSERT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_OK);
		Host.AcceptFolder(u"D:\\");
		FParameterRecord Folder(Dialogs->FindFunctionByName(TEXT("OpenFolderDialog")));
		Folder.Call(Dialogs);
		EXPECT_TRUE(Folder.Get<bool>(TEXT("ReturnValue")));
		EXPECT_EQ(U(Folder.Get<FString>(TEXT("OutFolderName"))), u"D:/");

		// The one queued folder went to the call before, so this call gets no choice and has to
		// leave its output alone.
		FParameterRecord Cancelled(Dialogs->FindFunctionByName(TEXT("OpenFolderDialog")));
		Cancelled.Get<FString>(TEXT("OutFolderName")) = TEXT("kept");
		Cancelled.Call(Dialogs);
		CoUninitialize();
		EXPECT_FALSE(Cancelled.Get<bool>(TEXT("ReturnValue")));
		EXPECT_EQ(U(Cancelled.Get<FString>(TEXT("OutFolderName"))), u"kept");
	}

	// Content calls the dialogs from its code: the arguments come from the script, an output bound
	// to a variable is written there, and one bound to nothing is dropped.
	TEST_F(SystemDialogsCallTest, ScriptCallsBindOutputsToVariablesOrDropThem)
	{
		UClass* Dialogs = FindLibrary(TEXT("FDLFunctionLibrary"));
		ASSERT_NE(Dialogs, nullptr);
		UFunction* OpenFile = Dialogs->FindFunctionByName(TEXT("OpenFileDialog"));
		FContentClassBuilder Content(TEXT("BP_DialogCaller_C"), UObject::StaticClass());
		FContentFunctionBuilder& Run = Content.AddFunction(TEXT("PickFiles"));
		// Copying the type from OutFilenames keeps the script variable compatible with the
		// parameter it is bound to.
		Run.AddOutput(TEXT("Picked"), FContentPropertyType::Like(OpenFile->FindPropertyByName(TEXT("OutFilenames"))));
		Run.SetReturn(FContentPropertyType::Bool());
		// The first statement stores the call's result in ReturnValue and binds its output to
		// Picked. The second ignores the result and passes nothing for the output. Arguments
		// follow the order of OpenFileDialog's parameters, and EndCall closes each list.
		Run.Code()
			.Let().Local(TEXT("ReturnValue")).CallMath(OpenFile).String(TEXT("Pick")).String(TEXT("")).String(TEXT("")).String(TEXT("PNG image|*.png")).Byte(ESystemDialogsFlags::Multiple).Local(TEXT("Picked")).EndCall()
			.CallMath(OpenFile).String(TEXT("Again")).String(TEXT("")).String(TEXT("")).String(TEXT("")).Byte(ESystemDialogsFlags::Single).Nothing().EndCall()
			.Return().Nothing();
		UClass* Class = Content.Build();

		// Answers are used in the order queued: two files for the first call, one for the second.
		Host.AcceptFiles({u"C:\\Pictures\\a.png", u"C:\\Pictures\\b"});
		Host.AcceptFiles({u"C:\\Pictures\\c.png"});
		UObject* Caller = NewObject<UObject>(GetTransientPackage(), Class);
		FParameterRecord Record(Class->FindFunctionByName(TEXT("PickFiles")));
		// PickFiles belongs to the built class, so it runs on an instance of it; Record.Call would
		// use the default object instead.
		Caller->ProcessEvent(Class->FindFunctionByName(TEXT("PickFiles")), Record.Data());

		EXPECT_TRUE(Record.Get<bool>(TEXT("ReturnValue")));
		// The absence of c.png proves that the second call's output did not leak into the variable
		// bound by the first.
		EXPECT_EQ(U(Record.Get<TArray<FString>>(TEXT("Picked"))), (std::vector<std::u16string>{u"C:/Pictures/a.png", u"C:/Pictures/b.png"}));
		ASSERT_EQ(Host.GetFileDialogCalls().size(), 2u);
		// The two flag values differ only by 0x200, which is OFN_ALLOWMULTISELECT: set for
		// Multiple here, clear for Single below.
		EXPECT_EQ(Host.GetFileDialogCalls()[0].Record.Flags, 0x881A04u);
		EXPECT_EQ(Host.GetFileDialogCalls()[1].Title, u"Again");
		EXPECT_EQ(Host.GetFileDialogCalls()[1].Record.Flags, 0x881804u);
	}
}
