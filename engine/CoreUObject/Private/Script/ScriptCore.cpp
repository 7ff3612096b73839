/*
 * Enters and runs script functions. ProcessEvent is the way in from native code, with a parameter
 * record; CallFunction is the way in from running script, with arguments still to be evaluated
 * from the caller's code. A script function gets a new frame, which UFunction::Invoke hands to
 * ProcessInternal, and that steps through the tokens up to the return. Outputs are reached through
 * a linked list of records pointing at the caller's storage; the records live on the stack of the
 * entry method and are valid only during the call.
 */
#include "ScriptFrame.h"
#include "UObject/Class.h"
#include "UObject/Object.h"
#include "UObject/Script.h"
#include "UObject/Stack.h"
#include "UObject/UnrealType.h"

#include <alloca.h>

DEFINE_LOG_CATEGORY_STATIC(LogScript, Log, All);

namespace
{
	// The parameters of a call from native code: the outputs (the return value included) are
	// written straight into the caller's record.
	FOutParmRec* BuildOutParms(UFunction* Function, uint8* CallerParms, FOutParmRec* Records)
	{
		FOutParmRec* First = nullptr;
		// Last points at the link to fill next, so the list keeps declaration order and the first
		// record needs no special case.
		FOutParmRec** Last = &First;
		int32 Count = 0;
		for (FField* Field = Function->ChildProperties; Field; Field = Field->Next)
		{
			FProperty* Property = static_cast<FProperty*>(Field);
			if (!Property->HasAnyPropertyFlags(CPF_Parm) || !Property->HasAnyPropertyFlags(CPF_OutParm))
			{
				continue;
			}
			FOutParmRec* Record = &Records[Count++];
			Record->Property = Property;
			Record->PropAddr = Property->ContainerPtrToValuePtr<uint8>(CallerParms);
			Record->NextOutParm = nullptr;
			*Last = Record;
			Last = &Record->NextOutParm;
		}
		return First;
	}

	// Sizes the array that BuildOutParms or CallFunction fills. The return property must carry
	// CPF_OutParm to be counted, since CallFunction uses a slot for it too.
	int32 CountOutParms(UFunction* Function)
	{
		int32 Count = 0;
		for (FField* Field = Function->ChildProperties; Field; Field = Field->Next)
		{
			FProperty* Property = static_cast<FProperty*>(Field);
			if (Property->HasAllPropertyFlags(CPF_Parm | CPF_OutParm))
			{
				++Count;
			}
		}
		return Count;
	}

	// Covers parameters and locals alike. Each call is paired with DestroyLocals on the same
	// frame, so that values owning memory, such as strings, are released.
	void InitializeLocals(UFunction* Function, uint8* Frame)
	{
		for (FField* Field = Function->ChildProperties; Field; Field = Field->Next)
		{
			static_cast<FProperty*>(Field)->InitializeValue_InContainer(Frame);
		}
	}

	void DestroyLocals(UFunction* Function, uint8* Frame)
	{
		for (FField* Field = Function->ChildProperties; Field; Field = Field->Next)
		{
			static_cast<FProperty*>(Field)->DestroyValue_InContainer(Frame);
		}
	}
}

void UObject::ProcessEvent(UFunction* Function, void* Parms)
{
	checkf(Function, TEXT("ProcessEvent called without a function on %s"), *GetFullName());
	if (!Function->HasAnyFunctionFlags(FUNC_Native) && Function->Script.Num() == 0)
	{
		// An event the content does not implement.
		return;
	}
	if (IsUnreachable() || HasAnyFlags(RF_BeginDestroyed))
	{
		return;
	}
	// Past this check CallerParms can be null only when the function has no parameter bytes, so
	// the copies below have a source.
	if (Function->ParmsSize > 0 && !Parms)
	{
		UE_LOG(LogScript, Error, TEXT("ProcessEvent of %s on %s needs a parameter record"), *Function->GetName(), *GetName());
		return;
	}
	uint8* CallerParms = static_cast<uint8*>(Parms);
	const int32 NumOut = CountOutParms(Function);
	// The array is allocated here and not in a helper, because alloca memory is gone once the
	// function that called it returns.
	FOutParmRec* Records = static_cast<FOutParmRec*>(alloca(sizeof(FOutParmRec) * (NumOut > 0 ? NumOut : 1)));
	// MAX_uint16 is the mark UFunction::Link leaves when there is no return value.
	uint8* ReturnValueAddress = Function->ReturnValueOffset != MAX_uint16 && CallerParms ? CallerParms + Function->ReturnValueOffset : nullptr;

	FFrameMemory Memory(Function->PropertiesSize, Function->GetMinAlignment());
	uint8* Frame = Memory.Get();
	if (Function->HasAnyFunctionFlags(FUNC_Native))
	{
		// The thunk only reads inputs, so a bitwise image of the caller's record serves.
		if (Function->ParmsSize > 0)
		{
			// The image shares any memory the caller's values own, so this path must not run
			// DestroyLocals: that would free what the caller still holds.
			std::memcpy(Frame, CallerParms, Function->ParmsSize);
		}
		FFrame NewStack(this, Function, Frame, nullptr, Function->ChildProperties);
		NewStack.OutParms = CallerParms ? BuildOutParms(Function, CallerParms, Records) : nullptr;
		Function->Invoke(this, NewStack, ReturnValueAddress);
		return;
	}

	InitializeLocals(Function, Frame);
	for (FField* Field = Function->ChildProperties; Field; Field = Field->Next)
	{
		FProperty* Property = static_cast<FProperty*>(Field);
		if (Property->HasAnyPropertyFlags(CPF_Parm) && !Property->HasAnyPropertyFlags(CPF_OutParm))
		{
			// Out parameters are left out, since script reads and writes the caller's value
			// through its record.
			Property->CopyCompleteValue_InContainer(Frame, CallerParms);
		}
	}
	FFrame NewStack(this, Function, Frame, nullptr, Function->ChildProperties);
	NewStack.Code = Function->Script.GetData();
	NewStack.OutParms = CallerParms ? BuildOutParms(Function, CallerParms, Records) : nullptr;
	Function->Invoke(this, NewStack, ReturnValueAddress);
	DestroyLocals(Function, Frame);
}

// Arguments are evaluated against Stack.Object, not this, because the variables they name belong
// to the caller. In Target.F(Health), Health is read from the calling object while F runs on
// Target. A native function gets the caller's frame itself and must consume its arguments from it.
void UObject::CallFunction(FFrame& Stack, RESULT_DECL, UFunction* Function)
{
	FProperty* ReturnProperty = Function->GetReturnProperty();
	if (Function->HasAnyFunctionFlags(FUNC_Native))
	{
		// The thunk reads its arguments from the caller's code; a result nobody takes still needs a home.
		if (!RESULT_PARAM && ReturnProperty)
		{
			FFrameMemory Scratch(ReturnProperty->GetSize(), ReturnProperty->GetMinAlignment());
			ReturnProperty->InitializeValue(Scratch.Get());
			Function->Invoke(this, Stack, Scratch.Get());
			ReturnProperty->DestroyValue(Scratch.Get());
		}
		else
		{
			Function->Invoke(this, Stack, RESULT_PARAM);
		}
		return;
	}

	FFrameMemory Memory(Function->PropertiesSize, Function->GetMinAlignment());
	uint8* Frame = Memory.Get();
	InitializeLocals(Function, Frame);
	FFrame NewStack(this, Function, Frame, &Stack, Function->ChildProperties);
	NewStack.Code = Function->Script.GetData();

	const int32 NumOut = CountOutParms(Function);
	FOutParmRec* Records = static_cast<FOutParmRec*>(alloca(sizeof(FOutParmRec) * (NumOut > 0 ? NumOut : 1)));
	int32 UsedRecords = 0;
	FOutParmRec** LastOut = &NewStack.OutParms;

	FField* Field = Function->ChildProperties;
	// If the end token comes early, the remaining parameters keep their initialised values.
	for (; Field && *Stack.Code != EX_EndFunctionParms; Field = Field->Next)
	{
		FProperty* Property = static_cast<FProperty*>(Field);
		if (!Property->HasAnyPropertyFlags(CPF_Parm) || Property->HasAnyPropertyFlags(CPF_ReturnParm))
		{
			break;
		}
		if (Property->HasAnyPropertyFlags(CPF_OutParm))
		{
			// Cleared so that an argument that is no variable, such as a literal, cannot bind the
			// output to the address left by an earlier expression.
			Stack.MostRecentPropertyAddress = nullptr;
			Stack.Step(Stack.Object, nullptr);
			FOutParmRec* Record = &Records[UsedRecords++];
			// An output given nothing to bind to writes into the callee's own local, which is dropped.
			Record->PropAddr = Stack.MostRecentPropertyAddress ? Stack.MostRecentPropertyAddress : Property->ContainerPtrToValuePtr<uint8>(Frame);
			Record->Property = Property;
			Record->NextOutParm = nullptr;
			*LastOut = Record;
			LastOut = &Record->NextOutParm;
		}
		else
		{
			Stack.Step(Stack.Object, Property->ContainerPtrToValuePtr<uint8>(Frame));
		}
	}
	if (*Stack.Code == EX_EndFunctionParms)
	{
		++Stack.Code;
	}
	else
	{
		Stack.Logf(TEXT("a script call has more arguments than its function has parameters"));
	}
	// The return value gets a record too, so that script naming the return property writes to the
	// caller's storage, or to the local when no result is wanted.
	if (ReturnProperty)
	{
		FOutParmRec* Record = &Records[UsedRecords++];
		Record->Property = ReturnProperty;
		Record->PropAddr = RESULT_PARAM ? static_cast<uint8*>(RESULT_PARAM) : ReturnProperty->ContainerPtrToValuePtr<uint8>(Frame);
		Record->NextOutParm = nullptr;
		*LastOut = Record;
	}
	Function->Invoke(this, NewStack, RESULT_PARAM);
	DestroyLocals(Function, Frame);
}

// The interpreter loop. The two ending tokens are peeked at, not stepped, so Code still shows
// which one stopped it. A script that runs to EX_EndOfScript leaves the result untouched.
DEFINE_FUNCTION(UObject::ProcessInternal)
{
	if (!Stack.Code)
	{
		return;
	}
	while (*Stack.Code != EX_Return && *Stack.Code != EX_EndOfScript)
	{
		Stack.Step(Stack.Object, nullptr);
	}
	if (*Stack.Code == EX_Return)
	{
		++Stack.Code;
		// The operand of EX_Return is evaluated straight into the result; with a null result it
		// still runs for its effects.
		Stack.Step(Stack.Object, RESULT_PARAM);
	}
}

FFrame::FFrame(UObject* InObject, UFunction* InNode, void* InLocals, FFrame* InPreviousFrame, FField* InPropertyChainForCompiledIn)
	: Node(InNode), Object(InObject), Code(nullptr), Locals(static_cast<uint8*>(InLocals)), PreviousFrame(InPreviousFrame), PropertyChainForCompiledIn(InPropertyChainForCompiledIn)
{
}

// Code moves past the token before the native runs, so the native finds its first operand at Code
// and its own token at Code[-1].
void FFrame::Step(UObject* Context, RESULT_DECL)
{
	const uint8 Token = *Code++;
	(*GNatives[Token])(Context, *this, RESULT_PARAM);
}

// Matches by property identity and gives null when the output was not bound; ExecLocalVariable
// then uses the local instead.
uint8* FFrame::FindOutParamAddress(const FProperty* Property) const
{
	for (FOutParmRec* Out = OutParms; Out; Out = Out->NextOutParm)
	{
		if (Out->Property == Property)
		{
			return Out->PropAddr;
		}
	}
	return nullptr;
}

// For an out parameter only the address is published and Result is not written, so the caller must
// use MostRecentPropertyAddress, which is null if no record matches. Other properties are also
// copied to Result when it is given.
void FFrame::StepExplicitProperty(void* const Result, FProperty* Property)
{
	if (Property->HasAnyPropertyFlags(CPF_OutParm))
	{
		MostRecentPropertyAddress = FindOutParamAddress(Property);
		MostRecentProperty = Property;
		return;
	}
	MostRecentPropertyAddress = Property->ContainerPtrToValuePtr<uint8>(Locals);
	MostRecentProperty = Property;
	if (Result)
	{
		Property->CopyCompleteValue(Result, MostRecentPropertyAddress);
	}
}

FProperty* FFrame::ReadProperty()
{
	FProperty* Property = Read<FProperty*>();
	MostRecentProperty = Property;
	return Property;
}

// Names are stored in the code as zero-terminated TCHAR text, the form SkipWideString steps over.
FName FFrame::ReadName()
{
	FString Text;
	while (true)
	{
		const TCHAR Character = Read<TCHAR>();
		if (!Character)
		{
			break;
		}
		Text.AppendChar(Character);
	}
	return FName(*Text);
}

void FFrame::Logf(const TCHAR* Message) const
{
	UE_LOG(LogScript, Error, TEXT("Script error in %s on %s: %s"), Node ? *Node->GetName() : TEXT("?"), Object ? *Object->GetName() : TEXT("None"), Message);
}

void FFrame::KismetExecutionMessage(const TCHAR* Message, ELogVerbosity::Type Verbosity)
{
	UE_LOG(LogScript, Warning, TEXT("%s"), Message);
}
