/*
 * Tests calls between native code and content script in both directions, using the reflected
 * functions of UFixtureObject. The script tests declare variables and functions on an
 * FContentClassBuilder, emit code, call Build(), and then make objects from the resulting class
 * and run them through ProcessEvent or the native event methods. An FCallRecord holds the inputs,
 * outputs and return value of a call, reached by parameter name. Results are checked in the
 * record, in the object's properties and in ImplementationCalls, which shows whether a native
 * default ran. In emitted code, Let takes a destination and then a value, and EndCall closes an
 * argument list.
 */
#include "CallRecord.h"
#include "ReflectionFixture.h"
#include "TestText.h"

#include "UObject/ContentClass.h"
#include "UObject/Script.h"
#include "Misc/OutputDevice.h"

#include <gtest/gtest.h>

namespace
{
	// Gives the call-by-name test a device whose output goes nowhere; that test judges by return
	// values and object state.
	class FOutputDeviceNull : public FOutputDevice
	{
	public:
		void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override {}
	};

	// Looks only at the native fixture class, so the result is the native UFunction even where a
	// content class overrides the name. A misspelled name stops at the check instead of passing
	// null on to a record or a script.
	UFunction* FixtureFunction(const TCHAR* Name)
	{
		UFunction* Function = UFixtureObject::StaticClass()->FindFunctionByName(FName(Name));
		check(Function);
		return Function;
	}
}

// A native caller fills the function's parameter record and hands it to ProcessEvent.
TEST(ScriptCalls, NativeCallsReadInputsFromTheRecordAndWriteOutputsIntoIt)
{
	UFixtureObject* Object = NewObject<UFixtureObject>();
	Object->Title = TEXT("title");
	{
		// The record is built from the same function that is then run, because the names given to
		// Get are that function's parameters.
		FCallRecord Call(FixtureFunction(TEXT("Add")));
		Call.Get<int32>(TEXT("A")) = 40;
		Call.Get<int32>(TEXT("B")) = 2;
		Object->ProcessEvent(FixtureFunction(TEXT("Add")), Call.Data());
		EXPECT_EQ(Call.Get<int32>(TEXT("ReturnValue")), 42);
	}
	{
		FCallRecord Call(FixtureFunction(TEXT("Describe")));
		Call.Get<FString>(TEXT("Prefix")) = TEXT("Say");
		// The flag upper-cases the whole joined text, so "Say:title" comes back as "SAY:TITLE".
		Call.Get<bool>(TEXT("bLoud")) = true;
		Object->ProcessEvent(FixtureFunction(TEXT("Describe")), Call.Data());
		EXPECT_EQ(Call.Get<FString>(TEXT("ReturnValue")), TEXT("SAY:TITLE"));
		// The upper-casing must not leak back into the input's slot in the record.
		EXPECT_EQ(Call.Get<FString>(TEXT("Prefix")), TEXT("Say"));
	}
	{
		FCallRecord Call(FixtureFunction(TEXT("Split")));
		Call.Get<FString>(TEXT("Input")) = TEXT("left,right");
		Object->ProcessEvent(FixtureFunction(TEXT("Split")), Call.Data());
		EXPECT_TRUE(Call.Get<bool>(TEXT("ReturnValue")));
		EXPECT_EQ(Call.Get<FString>(TEXT("Left")), TEXT("left"));
		EXPECT_EQ(Call.Get<FString>(TEXT("Right")), TEXT("right"));
	}
	{
		FCallRecord Call(FixtureFunction(TEXT("Collect")));
		Call.Get<TArray<int32>>(TEXT("Values")) = {1, 2, 3};
		// The output starts with an element to show that the call appends to what the record
		// holds. One old element plus one for each of the three inputs makes four, with 100 still
		// first and 3 doubled to 6 last.
		Call.Get<TArray<int32>>(TEXT("Doubled")) = {100};
		Object->ProcessEvent(FixtureFunction(TEXT("Collect")), Call.Data());
		const TArray<int32>& Doubled = Call.Get<TArray<int32>>(TEXT("Doubled"));
		// This is an ASSERT because the indexing below needs all four elements.
		ASSERT_EQ(Doubled.Num(), 4);
		EXPECT_EQ(Doubled[0], 100);
		EXPECT_EQ(Doubled[3], 6);
		const TMap<FName, int32>& Counts = Call.Get<TMap<FName, int32>>(TEXT("Counts"));
		// Of 1, 2 and 3, two are odd and one is even.
		EXPECT_EQ(Counts.FindRef(TEXT("Odd")), 2);
		EXPECT_EQ(Counts.FindRef(TEXT("Even")), 1);
	}
	{
		FCallRecord Call(FixtureFunction(TEXT("NextMode")));
		Call.Get<EFixtureMode>(TEXT("Mode")) = EFixtureMode::Idle;
		// TEnumAsByte keeps the write to one byte, where a plain enumeration may be wider than its
		// slot.
		Call.Get<TEnumAsByte<EFixturePlain>>(TEXT("Plain")) = FP_First;
		Object->ProcessEvent(FixtureFunction(TEXT("NextMode")), Call.Data());
		EXPECT_EQ(Call.Get<EFixtureMode>(TEXT("ReturnValue")), EFixtureMode::Busy);
		// Only Plain changes between the two calls on this record, so the move from Busy to Done
		// is due to it.
		Call.Get<TEnumAsByte<EFixturePlain>>(TEXT("Plain")) = FP_Second;
		Object->ProcessEvent(FixtureFunction(TEXT("NextMode")), Call.Data());
		EXPECT_EQ(Call.Get<EFixtureMode>(TEXT("ReturnValue")), EFixtureMode::Done);
	}
	{
		FCallRecord Call(FixtureFunction(TEXT("MovePoint")));
		Call.Get<FFixturePoint>(TEXT("Point")).X = 10;
		// Label is filled as well as X to show that the whole structure travels: X becomes 10 + 5
		// = 15 and the text comes back with it.
		Call.Get<FFixturePoint>(TEXT("Point")).Label = TEXT("P");
		Call.Get<int32>(TEXT("Delta")) = 5;
		Object->ProcessEvent(FixtureFunction(TEXT("MovePoint")), Call.Data());
		EXPECT_EQ(Call.Get<FFixturePoint>(TEXT("ReturnValue")).X, 15);
		EXPECT_EQ(Call.Get<FFixturePoint>(TEXT("ReturnValue")).Label, TEXT("P"));
	}
	{
		FCallRecord Call(FixtureFunction(TEXT("MakeChild")));
		Call.Get<UClass*>(TEXT("Class")) = UFixtureChild::StaticClass();
		Object->ProcessEvent(FixtureFunction(TEXT("MakeChild")), Call.Data());
		UFixtureObject* Child = Call.Get<UFixtureObject*>(TEXT("Child"));
		ASSERT_NE(Child, nullptr);
		EXPECT_TRUE(Child->IsA<UFixtureChild>());
		// The new object is nested in the object that the call ran on, not in the transient
		// package.
		EXPECT_EQ(Child->GetOuter(), Object);
	}
}

// A content function's code calls the same natives: the thunks then read their arguments from the
// script, bind outputs to the content's variables, and an output given nothing is dropped.
TEST(ScriptCalls, ScriptCallsEvaluateArgumentsAndBindOutputsToVariables)
{
	FContentClassBuilder Content(TEXT("BP_ScriptCaller_C"), UFixtureObject::StaticClass());
	// The property is kept because a content variable has no C++ member; the test reaches its
	// value in the object through ContainerPtrToValuePtr.
	FProperty* Sum = Content.AddVariable(TEXT("Sum"), FContentPropertyType::Int());
	Content.AddVariable(TEXT("Loud"), FContentPropertyType::String());
	FContentFunctionBuilder& Run = Content.AddFunction(TEXT("RunScript"));
	Run.AddOutput(TEXT("Left"), FContentPropertyType::String());
	Run.SetReturn(FContentPropertyType::Bool());
	Run.AddLocal(TEXT("Counts"), FContentPropertyType::Like(FixtureFunction(TEXT("Collect"))->FindPropertyByName(TEXT("Counts"))));
	// The first statement stores Add(40, 2) = 42 in Sum. The second joins "hi" with the Title "t"
	// and upper-cases it, giving "HI:T" in Loud. The third splits "a,b": the first output is bound
	// to Left, while Nothing in the second output's place drops "b". ReturnValue is assigned like
	// a local, so Return itself carries Nothing.
	Run.Code()
		.Let().Instance(TEXT("Sum")).CallMath(FixtureFunction(TEXT("Add"))).Int(40).Int(2).EndCall()
		.Let().Instance(TEXT("Loud")).CallFinal(FixtureFunction(TEXT("Describe"))).String(TEXT("hi")).Bool(true).EndCall()
		.Let().Local(TEXT("ReturnValue")).CallFinal(FixtureFunction(TEXT("Split"))).String(TEXT("a,b")).Local(TEXT("Left")).Nothing().EndCall()
		.Return().Nothing();
	UClass* Class = Content.Build();

	UFixtureObject* Object = NewObject<UFixtureObject>(GetTransientPackage(), Class);
	Object->Title = TEXT("t");
	UFunction* RunFunction = Class->FindFunctionByName(TEXT("RunScript"));
	ASSERT_NE(RunFunction, nullptr);
	// This record belongs to the content function, so Left and ReturnValue here are what the
	// script left in its own output and return variables.
	FCallRecord Call(RunFunction);
	Object->ProcessEvent(RunFunction, Call.Data());
	EXPECT_EQ(*Sum->ContainerPtrToValuePtr<int32>(Object), 42);
	EXPECT_EQ(*Class->FindPropertyByName(TEXT("Loud"))->ContainerPtrToValuePtr<FString>(Object), TEXT("HI:T"));
	EXPECT_TRUE(Call.Get<bool>(TEXT("ReturnValue")));
	EXPECT_EQ(Call.Get<FString>(TEXT("Left")), TEXT("a"));
}

TEST(ScriptCalls, ScriptCallsPassContainersStructuresEnumerationsAndObjects)
{
	FContentClassBuilder Content(TEXT("BP_ContainerCaller_C"), UFixtureObject::StaticClass());
	FContentFunctionBuilder& Run = Content.AddFunction(TEXT("RunContainers"));
	UFunction* Collect = FixtureFunction(TEXT("Collect"));
	// Like copies the type from the native parameter, so the variable bound to the output matches
	// what Collect writes.
	Run.AddOutput(TEXT("Doubled"), FContentPropertyType::Like(Collect->FindPropertyByName(TEXT("Doubled"))));
	Run.AddOutput(TEXT("Counts"), FContentPropertyType::Like(Collect->FindPropertyByName(TEXT("Counts"))));
	Run.AddOutput(TEXT("Mode"), FContentPropertyType::Like(FixtureFunction(TEXT("NextMode"))->GetReturnProperty()));
	Run.AddOutput(TEXT("Moved"), FContentPropertyType::Struct(FFixturePoint::StaticStruct()));
	Run.AddOutput(TEXT("Child"), FContentPropertyType::Object(UFixtureObject::StaticClass()));
	// Arguments are given by position in the native function's parameter order, which is why the
	// Child output comes before the class in MakeChild. Enumerations are passed as byte literals.
	// Collect and MakeChild are called without Let, since their results arrive through outputs.
	Run.Code()
		.CallFinal(Collect).Instance(TEXT("Items")).Local(TEXT("Doubled")).Local(TEXT("Counts")).EndCall()
		.Let().Local(TEXT("Mode")).CallFinal(FixtureFunction(TEXT("NextMode"))).Byte(0).Byte(0).EndCall()
		.Let().Local(TEXT("Moved")).CallFinal(FixtureFunction(TEXT("MovePoint"))).Instance(TEXT("Point")).Int(3).EndCall()
		.CallFinal(FixtureFunction(TEXT("MakeChild"))).Local(TEXT("Child")).Object(UFixtureChild::StaticClass()).EndCall()
		.Return().Nothing();
	UClass* Class = Content.Build();

	UFixtureObject* Object = NewObject<UFixtureObject>(GetTransientPackage(), Class);
	// Point is a native property, yet the script reads it through Instance just as it would a
	// content variable: 4 + 3 = 7.
	Object->Point.X = 4;
	UFunction* RunFunction = Class->FindFunctionByName(TEXT("RunContainers"));
	FCallRecord Call(RunFunction);
	Object->ProcessEvent(RunFunction, Call.Data());
	// Items is an array of objects: passing it where an array of numbers is wanted would be a
	// content error; here the empty Items gives empty outputs.
	EXPECT_EQ(Call.Get<TArray<int32>>(TEXT("Doubled")).Num(), 0);
	EXPECT_EQ(Call.Get<EFixtureMode>(TEXT("Mode")), EFixtureMode::Busy);
	EXPECT_EQ(Call.Get<FFixturePoint>(TEXT("Moved")).X, 7);
	UFixtureObject* Child = Call.Get<UFixtureObject*>(TEXT("Child"));
	ASSERT_NE(Child, nullptr);
	EXPECT_TRUE(Child->IsA<UFixtureChild>());
}

// Native events: the dispatcher runs the native default unless the object's class is a content
// class that overrides the event; the content may call the native default itself.
TEST(ScriptCalls, NativeEventsRunTheContentOverrideOrTheNativeDefault)
{
	UFixtureObject* Native = NewObject<UFixtureObject>();
	// The native default adds one, 5 + 1 = 6, and counts its run.
	EXPECT_EQ(Native->Score(5), 6);
	EXPECT_EQ(Native->ImplementationCalls, 1);
	// A native subclass can replace the default too, with no content class involved.
	EXPECT_EQ(NewObject<UFixtureChild>()->Score(5), 50);

	FContentClassBuilder Content(TEXT("BP_ScoreOverride_C"), UFixtureObject::StaticClass());
	FContentFunctionBuilder& Score = Content.AddFunction(TEXT("Score"));
	// Matching the name of the parent's event makes this an override. It takes over the event's
	// signature, so Base and ReturnValue can be used below without being declared.
	EXPECT_TRUE(Score.IsOverride());
	Score.Code()
		.Let().Local(TEXT("ReturnValue")).CallMath(FixtureFunction(TEXT("Add"))).Local(TEXT("Base")).Int(100).EndCall()
		.Return().Nothing();
	Content.AddFunction(TEXT("Ping")).Code().Let().Instance(TEXT("Counter")).Int(77).Return().Nothing();
	UClass* Class = Content.Build();

	UFixtureObject* Overridden = NewObject<UFixtureObject>(GetTransientPackage(), Class);
	UFunction* Found = Overridden->FindFunctionChecked(TEXT("Score"));
	// The lookup through the object must find the content version, which is recognised by its
	// owner: the new class, which does not carry CLASS_Native.
	EXPECT_EQ(Found->GetOwnerClass(), Class);
	EXPECT_FALSE(Found->GetOwnerClass()->HasAnyClassFlags(CLASS_Native));
	// The script gives 5 + 100 = 105, where the native default would have given 6.
	EXPECT_EQ(Overridden->Score(5), 105);
	// Zero shows that the override ran instead of the native default, not in addition to it.
	EXPECT_EQ(Overridden->ImplementationCalls, 0);
	Overridden->Ping();
	EXPECT_EQ(Overridden->Counter, 77);
	EXPECT_EQ(Overridden->ImplementationCalls, 0);
}

TEST(ScriptCalls, ContentOverridesCanCallTheNativeDefaultAndVirtualCallsFindTheOverride)
{
	FContentClassBuilder Content(TEXT("BP_ScoreParent_C"), UFixtureObject::StaticClass());
	// The override calls its parent: the native function's thunk, which runs the native default.
	Content.AddFunction(TEXT("Score")).Code()
		.Let().Local(TEXT("ReturnValue")).CallFinal(FixtureFunction(TEXT("Score"))).Local(TEXT("Base")).EndCall()
		.Return().Nothing();
	FContentFunctionBuilder& Caller = Content.AddFunction(TEXT("CallScore"));
	Caller.SetReturn(FContentPropertyType::Int());
	// CallVirtual names the function and finds it through the object, while CallFinal above is
	// tied to one UFunction. Here the name leads to the override, which calls the native default:
	// 1 + 1 = 2.
	Caller.Code().Let().Local(TEXT("ReturnValue")).CallVirtual(TEXT("Score")).Int(1).EndCall().Return().Nothing();
	UClass* Class = Content.Build();

	UFixtureObject* Object = NewObject<UFixtureObject>(GetTransientPackage(), Class);
	// The 7 passes through the override to the native default and returns as 8. Were the parent
	// call dispatched by name again, it would come back to the override and recurse without end.
	EXPECT_EQ(Object->Score(7), 8);
	EXPECT_EQ(Object->ImplementationCalls, 1);
	FCallRecord Call(Class->FindFunctionByName(TEXT("CallScore")));
	Object->ProcessEvent(Class->FindFunctionByName(TEXT("CallScore")), Call.Data());
	EXPECT_EQ(Call.Get<int32>(TEXT("ReturnValue")), 2);
	// The count rises to two because CallScore also ended in the native default.
	EXPECT_EQ(Object->ImplementationCalls, 2);
}

TEST(ScriptCalls, ContextCallsRunOnAnotherObjectAndSkipWhenItIsNone)
{
	FContentClassBuilder Content(TEXT("BP_ContextCaller_C"), UFixtureObject::StaticClass());
	FContentFunctionBuilder& Run = Content.AddFunction(TEXT("Ask"));
	Run.AddParameter(TEXT("Other"), FContentPropertyType::Object(UFixtureObject::StaticClass()));
	Run.SetReturn(FContentPropertyType::String());
	// Context evaluates the object first and runs the expression after it on that object. The
	// destination of Let lies outside the context, so both results are stored on the asker's side.
	Run.Code()
		.Let().Local(TEXT("ReturnValue")).Context().Local(TEXT("Other")).CallFinal(FixtureFunction(TEXT("Describe"))).String(TEXT("x")).Bool(false).EndCall()
		.Let().Instance(TEXT("Counter")).Context().Local(TEXT("Other")).Instance(TEXT("Counter"))
		.Return().Nothing();
	UClass* Class = Content.Build();

	UFixtureObject* Asker = NewObject<UFixtureObject>(GetTransientPackage(), Class);
	UFixtureObject* Other = NewObject<UFixtureObject>();
	Other->Title = TEXT("other");
	Other->Counter = 9;
	UFunction* Ask = Class->FindFunctionByName(TEXT("Ask"));
	{
		FCallRecord Call(Ask);
		Call.Get<UObject*>(TEXT("Other")) = Other;
		Asker->ProcessEvent(Ask, Call.Data());
		EXPECT_EQ(Call.Get<FString>(TEXT("ReturnValue")), TEXT("x:other"));
		// The value was read from Other but written to the asker.
		EXPECT_EQ(Asker->Counter, 9);
	}
	{
		// Other is left unset, so the context is none and both expressions are skipped. The 3
		// placed in Counter beforehand shows that a skipped assignment leaves its destination
		// alone instead of clearing it.
		FCallRecord Call(Ask);
		Asker->Counter = 3;
		Asker->ProcessEvent(Ask, Call.Data());
		EXPECT_EQ(Call.Get<FString>(TEXT("ReturnValue")), TEXT(""));
		EXPECT_EQ(Asker->Counter, 3);
	}
}

TEST(ScriptCalls, ContentEventsRunWhenTheClassHasThem)
{
	UFixtureObject* Native = NewObject<UFixtureObject>();
	Native->ReceiveTick(0.5f);
	// The native class declares this event, but false is returned because no content function
	// stands behind it.
	EXPECT_FALSE(FireContentEvent(Native, TEXT("ReceiveTick")));

	FContentClassBuilder Content(TEXT("BP_Ticking_C"), UFixtureObject::StaticClass());
	FProperty* LastDelta = Content.AddVariable(TEXT("LastDelta"), FContentPropertyType::Float());
	Content.AddFunction(TEXT("ReceiveTick")).Code().Let().Instance(TEXT("LastDelta")).Local(TEXT("DeltaSeconds")).Return().Nothing();
	// This event has no native declaration, so the test fires it by name.
	FContentFunctionBuilder& Custom = Content.AddFunction(TEXT("ReceiveCustom"));
	Custom.Code().Let().Instance(TEXT("Counter")).Int(11).Return().Nothing();
	UClass* Class = Content.Build();

	UFixtureObject* Ticking = NewObject<UFixtureObject>(GetTransientPackage(), Class);
	Ticking->ReceiveTick(0.25f);
	EXPECT_FLOAT_EQ(*LastDelta->ContainerPtrToValuePtr<float>(Ticking), 0.25f);
	EXPECT_TRUE(FireContentEvent(Ticking, TEXT("ReceiveCustom")));
	EXPECT_EQ(Ticking->Counter, 11);
	FCallRecord Call(Class->FindFunctionByName(TEXT("ReceiveTick")));
	// An event with parameters needs a filled record of that same function; the 2.0 replaces the
	// 0.25 stored by the direct call.
	Call.Get<float>(TEXT("DeltaSeconds")) = 2.0f;
	EXPECT_TRUE(FireContentEvent(Ticking, TEXT("ReceiveTick"), Call.Data()));
	EXPECT_FLOAT_EQ(*LastDelta->ContainerPtrToValuePtr<float>(Ticking), 2.0f);
	// An unknown event and a null object both give false instead of failing.
	EXPECT_FALSE(FireContentEvent(Ticking, TEXT("NoSuchEvent")));
	EXPECT_FALSE(FireContentEvent(nullptr, TEXT("ReceiveCustom")));
}

TEST(ScriptCalls, ContentVariablesStartFromTheContentDefaults)
{
	FContentClassBuilder Content(TEXT("BP_Defaults_C"), UFixtureChild::StaticClass());
	FProperty* Greeting = Content.AddVariable(TEXT("Greeting"), FContentPropertyType::String());
	FProperty* Count = Content.AddVariable(TEXT("Count"), FContentPropertyType::Int());
	UClass* Class = Content.Build();
	// Defaults are given as text, after Build() and before the object is created, so that the new
	// object starts with them.
	EXPECT_TRUE(Content.SetDefault(TEXT("Greeting"), TEXT("hello")));
	EXPECT_TRUE(Content.SetDefault(TEXT("Count"), TEXT("12")));
	// Text that does not parse as a number is refused and the earlier 12 stays, as the object
	// below confirms.
	EXPECT_FALSE(Content.SetDefault(TEXT("Count"), TEXT("twelve")));
	EXPECT_FALSE(Content.SetDefault(TEXT("Missing"), TEXT("1")));

	UFixtureChild* Object = NewObject<UFixtureChild>(GetTransientPackage(), Class);
	EXPECT_EQ(*Greeting->ContainerPtrToValuePtr<FString>(Object), TEXT("hello"));
	EXPECT_EQ(*Count->ContainerPtrToValuePtr<int32>(Object), 12);
	// The native part is the native constructor's.
	EXPECT_EQ(Object->Title, TEXT("Child"));
	ASSERT_NE(Object->Sub, nullptr);
	// With a null outer the lookup goes by the full path, under which the built class must be
	// registered.
	EXPECT_EQ(FindObject<UClass>(nullptr, TEXT("/Game/Content.BP_Defaults_C")), Class);
	EXPECT_TRUE(Class->IsChildOf(UFixtureChild::StaticClass()));
	EXPECT_FALSE(Class->HasAnyClassFlags(CLASS_Native));
}

TEST(ScriptCalls, CallByNameReadsArgumentsInTheTextForm)
{
	UFixtureObject* Object = NewObject<UFixtureObject>();
	FOutputDeviceNull Output;
	// Ping is refused unless the last argument forces the call, as it is for functions not marked
	// exec.
	EXPECT_FALSE(Object->CallFunctionByNameWithArguments(TEXT("Ping"), Output, nullptr));
	EXPECT_TRUE(Object->CallFunctionByNameWithArguments(TEXT("Ping"), Output, nullptr, true));
	// A count of one confirms that the refused call did not run the function.
	EXPECT_EQ(Object->ImplementationCalls, 1);
	EXPECT_TRUE(Object->CallFunctionByNameWithArguments(TEXT("OnValue 17"), Output, nullptr, true));
	EXPECT_EQ(Object->LastValue, 17);
	// The name is found here, but the argument does not parse as a number, so the call reports
	// failure.
	EXPECT_FALSE(Object->CallFunctionByNameWithArguments(TEXT("OnValue seventeen"), Output, nullptr, true));
	EXPECT_FALSE(Object->CallFunctionByNameWithArguments(TEXT("NoSuchFunction 1"), Output, nullptr, true));
}
