/*
 * Calls the library the way the engine does, through ProcessEvent with a raw parameter record,
 * instead of as plain C++ functions. FParameterRecord supplies that memory and reads and writes
 * its values by property name. One test drives native functions directly, one goes through a class
 * assembled from script code, and one hands out an object while garbage collection is under way.
 */
#include "FSLBPLibrary.h"
#include "FSLFile.h"
#include "FSLTestSupport.h"

#include "UObject/ContentClass.h"
#include "UObject/GarbageCollection.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"
#include "UObject/WeakObjectPtr.h"

namespace
{
	UFunction* LibraryFunction(const TCHAR* Name)
	{
		return UFSLBPLibrary::StaticClass()->FindFunctionByName(FName(Name));
	}

	// A parameter record laid out by the function's own properties.
	class FParameterRecord
	{
	public:
		explicit FParameterRecord(UFunction* InFunction)
		    : Function(InFunction), Memory(new uint8[InFunction->GetStructureSize()])
		{
			// The memory starts as plain bytes, so strings and other values have to be constructed
			// before anything is assigned to them.
			Function->InitializeStruct(Memory.get());
		}

		~FParameterRecord()
		{
			// Releases what the values own, such as string buffers, which freeing the byte array
			// alone would not do.
			Function->DestroyStruct(Memory.get());
		}

		// T isn't compared with the property, so the caller must name its exact C++ type. A wrong
		// parameter name stops at the check.
		template<typename T>
		T& Value(const TCHAR* Name)
		{
			FProperty* Property = FindFProperty<FProperty>(Function, FName(Name));
			check(Property);
			return *Property->ContainerPtrToValuePtr<T>(Memory.get());
		}

		void* Get() { return Memory.get(); }

	private:
		UFunction* Function;
		std::unique_ptr<uint8[]> Memory;
	};
}

class FSLScriptEntries : public FFSLDiskTest
{
};

TEST_F(FSLScriptEntries, NativeCallsHandTheBodyCopiesAndFillTheCallersOutputs)
{
	WriteRaw("a.txt", "a");
	UObject* Default = UFSLBPLibrary::StaticClass()->GetDefaultObject();

	// The body takes its strings apart; the caller's record keeps them.
	FParameterRecord Exists(LibraryFunction(TEXT("FileExists")));
	Exists.Value<FString>(TEXT("Directory")) = Folder();
	Exists.Value<FString>(TEXT("Name")) = TEXT("a.txt");
	Default->ProcessEvent(LibraryFunction(TEXT("FileExists")), Exists.Get());
	EXPECT_TRUE(Exists.Value<bool>(TEXT("ReturnValue")));
	EXPECT_EQ(ToUtf8(Exists.Value<FString>(TEXT("Directory"))), Root.string());
	EXPECT_EQ(ToUtf8(Exists.Value<FString>(TEXT("Name"))), "a.txt");

	FParameterRecord Read(LibraryFunction(TEXT("ReadFile")));
	Read.Value<FString>(TEXT("Directory")) = Folder();
	Read.Value<FString>(TEXT("Name")) = TEXT("a.txt");
	Default->ProcessEvent(LibraryFunction(TEXT("ReadFile")), Read.Get());
	EXPECT_TRUE(Read.Value<bool>(TEXT("bSuccess")));
	// The output parameter has the same name as the function it belongs to.
	UFSLFile* File = Read.Value<UFSLFile*>(TEXT("ReadFile"));
	ASSERT_NE(File, nullptr);
	EXPECT_EQ(ToUtf8(File->GetName()), "a.txt");

	UFunction* Append = UFSLFile::StaticClass()->FindFunctionByName(TEXT("AppendString"));
	FParameterRecord Line(Append);
	Line.Value<FString>(TEXT("StringToAppend")) = TEXT("b");
	File->ProcessEvent(Append, Line.Get());
	// The file held "a" without a line end, so one is written first, then "b" with its own.
	EXPECT_EQ(ReadRaw("a.txt"), "a\r\nb\r\n");
	EXPECT_EQ(ToUtf8(Line.Value<FString>(TEXT("StringToAppend"))), "b");
}

TEST_F(FSLScriptEntries, ContentCallsRunTheBodyWithAnOutputBoundToNothing)
{
	FContentClassBuilder Builder(TEXT("FSLContentCaller"), UObject::StaticClass());
	FContentFunctionBuilder& MakeFile = Builder.AddFunction(TEXT("MakeFile"));
	MakeFile.AddParameter(TEXT("Folder"), FContentPropertyType::String());
	MakeFile.AddOutput(TEXT("bMade"), FContentPropertyType::Bool());
	// The arguments follow CreateFile's declared order: directory, name, success flag and new
	// file. The last is given as nothing, so the call has to cope without a place to store the
	// object and still create the file and set bMade.
	MakeFile.Code()
	    .CallMath(LibraryFunction(TEXT("CreateFile")))
	    .Local(TEXT("Folder"))
	    .String(TEXT("made.txt"))
	    .Local(TEXT("bMade"))
	    .Nothing()
	    .EndCall()
	    .Return()
	    .Nothing()
	    .Finish();
	UClass* Class = Builder.Build();
	UObject* Caller = NewObject<UObject>(GetTransientPackage(), Class);

	UFunction* Function = Class->FindFunctionByName(TEXT("MakeFile"));
	FParameterRecord Record(Function);
	Record.Value<FString>(TEXT("Folder")) = Folder();
	Caller->ProcessEvent(Function, Record.Get());
	EXPECT_TRUE(Record.Value<bool>(TEXT("bMade")));
	EXPECT_TRUE(IsFile("made.txt"));
	EXPECT_EQ(ToUtf8(Record.Value<FString>(TEXT("Folder"))), Root.string());
}

TEST_F(FSLScriptEntries, AnObjectHandedOutDuringIncrementalCollectionSurvivesIt)
{
	WriteRaw("a.txt", "a");
	// The collection has to be running before ReadFile creates its object, otherwise the object
	// would simply be part of what it starts with.
	StartIncrementalReachabilityAnalysis();
	ASSERT_TRUE(IsIncrementalReachabilityAnalysisPending());
	FParameterRecord Read(LibraryFunction(TEXT("ReadFile")));
	Read.Value<FString>(TEXT("Directory")) = Folder();
	Read.Value<FString>(TEXT("Name")) = TEXT("a.txt");
	UFSLBPLibrary::StaticClass()->GetDefaultObject()->ProcessEvent(LibraryFunction(TEXT("ReadFile")), Read.Get());
	// A weak pointer doesn't keep the object alive, so its validity afterwards shows what the
	// collection decided.
	const FWeakObjectPtr Handed(Read.Value<UFSLFile*>(TEXT("ReadFile")));
	ASSERT_TRUE(Handed.IsValid());
	PerformIncrementalReachabilityAnalysis(0.0);
	FinalizeIncrementalReachabilityAnalysis();
	EXPECT_TRUE(Handed.IsValid());
}
