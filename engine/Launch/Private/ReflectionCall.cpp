/*
 * Runs a list of reflected function calls in two passes. Prepare turns each request into an
 * FPreparedCall: PrepareTarget finds the function, AllocateParms builds its parameter record, and
 * PrepareArgument fills in the values. Run then sends each record through ProcessEvent and prints
 * the outputs. Calls are linked by "@N", which stands for the first object output of call N;
 * Prepare checks such links by declared class, and Run checks them again with the real object.
 */
#include "ReflectionCall.h"

#include "EngineLoop.h"
#include "GameFramework/GameUserSettings.h"
#include "LaunchOutput.h"
#include "ParameterText.h"
#include "UObject/Class.h"
#include "UObject/StrongObjectPtr.h"
#include "UObject/UnrealType.h"

#include <cstddef>
#include <cstring>
#include <new>

namespace
{
	// A const reference parameter carries CPF_OutParm as well, so the const test keeps plain
	// inputs out. The return value carries the out flag and counts as an output.
	bool IsOutput(const FProperty& Parameter)
	{
		return Parameter.HasAnyPropertyFlags(CPF_OutParm) && !Parameter.HasAnyPropertyFlags(CPF_ConstParm);
	}

	FString DescribeType(const FProperty& Parameter)
	{
		return Parameter.GetCPPType();
	}
}

// One call, ready to run: its function, the object it runs on (or the earlier call that hands it back), and its
// parameter record with the values already read.
struct FReflectionCallConsole::FPreparedCall
{
	// Counted from 1, as "@N" is written; the call sits at index Number - 1 of Calls.
	int32 Number = 0;
	FString FunctionName;
	// The class the target names, or for "@N" the class of that call's first object output.
	UClass* TargetClass = nullptr;
	UObject* TargetObject = nullptr;
	// 0 when the target is a class; otherwise the number of the call whose object is the target.
	int32 TargetCall = 0;
	UFunction* Function = nullptr;
	uint8* Parms = nullptr;
	size_t ParmsAlignment = 1;
	TArray<FName> GivenNames;
	// Object parameters given as "@N", filled when the call runs.
	TArray<TPair<const FObjectPropertyBase*, int32>> ObjectReferences;
	const FObjectPropertyBase* FirstObjectOutput = nullptr;
	// A strong reference, so garbage collection during a later call cannot take the object while
	// "@N" may still need it.
	TStrongObjectPtr<UObject> HandedBack;

	// Values are destroyed before the memory goes, since strings and arrays in the record own
	// storage of their own. The delete must name the same alignment as the new in AllocateParms. A
	// call whose target failed to resolve has no record, and nothing is done.
	~FPreparedCall()
	{
		if (!Parms)
		{
			return;
		}
		for (TFieldIterator<FProperty> It(Function, EFieldIteratorFlags::ExcludeSuper); It && It->HasAnyPropertyFlags(CPF_Parm); ++It)
		{
			It->DestroyValue_InContainer(Parms);
		}
		::operator delete(Parms, std::align_val_t(ParmsAlignment));
	}

	// Needs Function, so PrepareTarget has to come first. A function without parameters still gets
	// 1 byte, so Parms is non-null for every allocated record.
	void AllocateParms()
	{
		ParmsAlignment = static_cast<size_t>(FMath::Max(Function->GetMinAlignment(), static_cast<int32>(alignof(std::max_align_t))));
		const size_t Size = Function->ParmsSize > 0 ? static_cast<size_t>(Function->ParmsSize) : 1;
		Parms = static_cast<uint8*>(::operator new(Size, std::align_val_t(ParmsAlignment)));
		// Gives parameters the caller leaves out a zero value and clears the padding before the
		// properties construct their values.
		std::memset(Parms, 0, Size);
		for (TFieldIterator<FProperty> It(Function, EFieldIteratorFlags::ExcludeSuper); It && It->HasAnyPropertyFlags(CPF_Parm); ++It)
		{
			It->InitializeValue_InContainer(Parms);
			// The first match in property order wins, so "@N" can mean only one object even when a
			// call has several. Soft and weak references are not FObjectProperty and do not
			// qualify.
			if (!FirstObjectOutput && IsOutput(**It) && It->IsA<FObjectProperty>())
			{
				FirstObjectOutput = CastField<FObjectPropertyBase>(*It);
			}
		}
	}
};

FReflectionCallConsole::FReflectionCallConsole(FEngineLoop& InEngineLoop)
    : EngineLoop(InEngineLoop)
{
}

FReflectionCallConsole::~FReflectionCallConsole() = default;

FReflectionCallConsole::FPreparedCall* FReflectionCallConsole::FindReferencedCall(const FString& Reference, const FPreparedCall& Call, FString& OutError)
{
	const FString Digits = Reference.Mid(1);
	// Nine digits reach at most 999999999, which fits an int32, so Atoi cannot overflow.
	bool bDigits = !Digits.IsEmpty() && Digits.Len() <= 9;
	for (const TCHAR Character : Digits)
	{
		bDigits = bDigits && Character >= TEXT('0') && Character <= TEXT('9');
	}
	const int32 Referenced = bDigits ? FCString::Atoi(*Digits) : 0;
	// In call 3, "@2" passes and reads Calls[1], while "@3" and "@0" are refused. As Number is one
	// more than the calls stored so far, the index below stays in range. Text that is no number
	// became 0 and fails here too.
	if (Referenced < 1 || Referenced >= Call.Number)
	{
		OutError = FString::Printf(TEXT("call %d: %s names no earlier call"), Call.Number, *Reference);
		return nullptr;
	}
	FPreparedCall& Earlier = *Calls[Referenced - 1];
	if (!Earlier.FirstObjectOutput)
	{
		OutError = FString::Printf(TEXT("call %d: %s hands back no object (%s has no object output)"), Call.Number, *Reference, *Earlier.FunctionName);
		return nullptr;
	}
	return &Earlier;
}

bool FReflectionCallConsole::PrepareTarget(const FCallRequest& Request, FPreparedCall& Call, FString& OutError)
{
	if (Request.Target.StartsWith(TEXT("@")))
	{
		FPreparedCall* Earlier = FindReferencedCall(Request.Target, Call, OutError);
		if (!Earlier)
		{
			return false;
		}
		Call.TargetCall = Earlier->Number;
		// Only the declared class is known now; the object itself may be of a derived class, or
		// None, which Run finds out.
		Call.TargetClass = Earlier->FirstObjectOutput->PropertyClass;
	}
	else
	{
		// Finds a class that is already in memory and loads nothing.
		Call.TargetClass = FindObject<UClass>(nullptr, *Request.Target);
		if (!Call.TargetClass)
		{
			OutError = FString::Printf(TEXT("call %d: unknown class %s"), Call.Number, *Request.Target);
			return false;
		}
	}

	// FNAME_Find gives None for a name the engine has never registered, so a mistyped function
	// name does not enter the name table.
	const FName FunctionName(*Request.Function, FNAME_Find);
	Call.Function = Call.TargetClass && !FunctionName.IsNone() ? Call.TargetClass->FindFunctionByName(FunctionName) : nullptr;
	if (!Call.Function)
	{
		OutError = FString::Printf(TEXT("call %d: %s has no function %s"), Call.Number, Call.TargetClass ? *Call.TargetClass->GetPathName() : *Request.Target, *Request.Function);
		return false;
	}
	Call.FunctionName = Call.Function->GetName();
	// TargetObject stays null here, and Run takes the object from the earlier call.
	if (Call.TargetCall)
	{
		return true;
	}

	// A static function runs on the class default object, as the content's calls do; so does a member function,
	// except that a user-settings class's functions run on the engine's one settings object.
	Call.TargetObject = Call.TargetClass->GetDefaultObject();
	// When the engine has no settings object to give, the class default object chosen above
	// remains the target.
	if (!Call.Function->HasAnyFunctionFlags(FUNC_Static) && Call.TargetClass->IsChildOf(UGameUserSettings::StaticClass()))
	{
		if (UGameUserSettings* Settings = EngineLoop.GetOrCreateUserSettings())
		{
			if (!Settings->IsA(Call.TargetClass))
			{
				OutError = FString::Printf(TEXT("call %d: the engine's user settings are a %s, not a %s"), Call.Number, *Settings->GetClass()->GetPathName(), *Call.TargetClass->GetPathName());
				return false;
			}
			Call.TargetObject = Settings;
		}
	}
	return true;
}

bool FReflectionCallConsole::PrepareArgument(const FCallArgument& Argument, FPreparedCall& Call, FString& OutError)
{
	const FName Name(*Argument.Name, FNAME_Find);
	FProperty* Parameter = Name.IsNone() ? nullptr : Call.Function->FindPropertyByName(Name);
	// A function's properties can include local variables, which the CPF_Parm test rejects.
	if (!Parameter || !Parameter->HasAnyPropertyFlags(CPF_Parm))
	{
		OutError = FString::Printf(TEXT("call %d: %s has no parameter %s"), Call.Number, *Call.FunctionName, *Argument.Name);
		return false;
	}
	// Names compare without case, so "Value" and "value" are the same parameter given twice.
	if (Call.GivenNames.Contains(Parameter->GetFName()))
	{
		OutError = FString::Printf(TEXT("call %d: parameter %s is given twice"), Call.Number, *Parameter->GetName());
		return false;
	}
	Call.GivenNames.Add(Parameter->GetFName());

	const FObjectPropertyBase* ObjectParameter = CastField<FObjectPropertyBase>(Parameter);
	// For any other kind of parameter a leading "@" is ordinary text and goes to the import below.
	if (ObjectParameter && Parameter->IsA<FObjectProperty>() && Argument.Value.StartsWith(TEXT("@")))
	{
		FPreparedCall* Earlier = FindReferencedCall(Argument.Value, Call, OutError);
		if (!Earlier)
		{
			return false;
		}
		UClass* Handed = Earlier->FirstObjectOutput->PropertyClass;
		UClass* Wanted = ObjectParameter->PropertyClass;
		// Either class may derive from the other. An output declared as UObject may turn out to
		// hold the texture a parameter wants, so that is left to Run; two unrelated classes can be
		// refused at once.
		if (Handed && Wanted && !Handed->IsChildOf(Wanted) && !Wanted->IsChildOf(Handed))
		{
			OutError = FString::Printf(TEXT("call %d: %s hands back a %s, not the %s that parameter %s takes"), Call.Number, *Argument.Value, *Handed->GetName(), *Wanted->GetName(), *Parameter->GetName());
			return false;
		}
		Call.ObjectReferences.Add(TPair<const FObjectPropertyBase*, int32>(ObjectParameter, Earlier->Number));
		return true;
	}

	if (!UE::Launch::ImportParameterText(*Parameter, Argument.Value, Parameter->ContainerPtrToValuePtr<uint8>(Call.Parms)))
	{
		OutError = FString::Printf(TEXT("call %d: \"%s\" is not a value of parameter %s (%s)"), Call.Number, *Argument.Value, *Parameter->GetName(), *DescribeType(*Parameter));
		return false;
	}
	return true;
}

bool FReflectionCallConsole::Prepare(const TArray<FCallRequest>& Requests, FString& OutError)
{
	Calls.Reset();
	for (const FCallRequest& Request : Requests)
	{
		TUniquePtr<FPreparedCall> Call = MakeUnique<FPreparedCall>();
		// Set before anything is resolved, because the error texts and the "@N" range check both
		// use it.
		Call->Number = Calls.Num() + 1;
		if (!PrepareTarget(Request, *Call, OutError))
		{
			return false;
		}
		Call->AllocateParms();
		for (const FCallArgument& Argument : Request.Arguments)
		{
			if (!PrepareArgument(Argument, *Call, OutError))
			{
				return false;
			}
		}
		Calls.Add(MoveTemp(Call));
	}
	return true;
}

bool FReflectionCallConsole::Run(FString& OutError)
{
	for (const TUniquePtr<FPreparedCall>& CallPointer : Calls)
	{
		FPreparedCall& Call = *CallPointer;
		UObject* Target = Call.TargetObject;
		UFunction* Function = Call.Function;
		if (Call.TargetCall)
		{
			// The number was checked to be lower than this call's, so that call has already run
			// and stored its object.
			Target = Calls[Call.TargetCall - 1]->HandedBack.Get();
			if (!Target)
			{
				OutError = FString::Printf(TEXT("call %d: @%d is None, so there is nothing to call %s on"), Call.Number, Call.TargetCall, *Call.FunctionName);
				return false;
			}
			// The object's own class decides which body runs, as for any call the content makes.
			Function = Target->FindFunctionChecked(Function->GetFName());
		}
		for (const TPair<const FObjectPropertyBase*, int32>& Reference : Call.ObjectReferences)
		{
			UObject* Object = Calls[Reference.Value - 1]->HandedBack.Get();
			// None passes and is handed on as a null argument; only a real object of the wrong
			// class stops the run.
			if (Object && Reference.Key->PropertyClass && !Object->IsA(Reference.Key->PropertyClass))
			{
				OutError = FString::Printf(TEXT("call %d: @%d is a %s, not the %s that parameter %s takes"), Call.Number, Reference.Value, *Object->GetClass()->GetName(), *Reference.Key->PropertyClass->GetName(), *Reference.Key->GetName());
				return false;
			}
			Reference.Key->SetObjectPropertyValue(Reference.Key->ContainerPtrToValuePtr<uint8>(Call.Parms), Object);
		}

		Target->ProcessEvent(Function, Call.Parms);

		// Walks Call.Function, which the record was built from, even when the target's own
		// override ran. ProcessEvent wrote the outputs into this same record.
		for (TFieldIterator<FProperty> It(Call.Function, EFieldIteratorFlags::ExcludeSuper); It && It->HasAnyPropertyFlags(CPF_Parm); ++It)
		{
			if (IsOutput(**It))
			{
				UE::Launch::PrintLine(FString::Printf(TEXT("%d.%s="), Call.Number, *It->GetName()) + UE::Launch::ExportParameterText(**It, It->ContainerPtrToValuePtr<uint8>(Call.Parms)));
			}
		}
		if (Call.FirstObjectOutput)
		{
			Call.HandedBack.Reset(Call.FirstObjectOutput->GetObjectPropertyValue(Call.FirstObjectOutput->ContainerPtrToValuePtr<uint8>(Call.Parms)));
		}
	}
	return true;
}
