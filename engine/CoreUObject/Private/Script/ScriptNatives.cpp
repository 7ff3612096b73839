/*
 * Gives each supported token the function that executes it. FFrame::Step looks the function up in
 * GNatives and passes it the object, the frame and a place for the result, which may be null when
 * only the effects or the address are wanted. A native must consume exactly its own operands, or
 * the next Step would read data as a token. Variable natives also publish their address in the
 * frame, which is how assignments and output arguments find their target.
 */
#include "UObject/Class.h"
#include "UObject/Object.h"
#include "UObject/Script.h"
#include "UObject/Stack.h"
#include "UObject/UnrealType.h"

#include <cstring>

// The script VM: one native per token, enough for content to call native functions, read and write
// variables and override events.
namespace
{
	// Also stands in for EX_Return and EX_EndFunctionParms, which ProcessInternal and CallFunction
	// handle themselves and which should not reach Step.
	void ExecUndefined(UObject* Context, FFrame& Stack, RESULT_DECL)
	{
		Stack.Logf(TEXT("unknown script token"));
		checkf(false, TEXT("Unknown script token %d"), static_cast<int32>(Stack.Code[-1]));
	}

	// The value is assigned, not constructed, so the result must already hold a live T; for an
	// FString, raw memory would not do.
	template<typename T>
	void WriteResult(RESULT_DECL, const T& Value)
	{
		if (RESULT_PARAM)
		{
			*static_cast<T*>(RESULT_PARAM) = Value;
		}
	}

	// A variable expression: its address becomes the frame's most recent one, and its value is
	// copied to the result when one is wanted.
	void YieldVariable(FFrame& Stack, FProperty* Property, uint8* Address, RESULT_DECL)
	{
		Stack.MostRecentProperty = Property;
		Stack.MostRecentPropertyAddress = Address;
		// Copying is skipped when source and destination are the same, as in X = X, where ExecLet
		// passes the address of X as the result.
		if (RESULT_PARAM && Address && RESULT_PARAM != Address)
		{
			Property->CopyCompleteValue(RESULT_PARAM, Address);
		}
	}

	void ExecLocalVariable(UObject* Context, FFrame& Stack, RESULT_DECL)
	{
		FProperty* Property = Stack.ReadProperty();
		// An output without a record falls back to its slot in the callee's frame, so it still
		// behaves as a variable.
		uint8* Address = Property->HasAnyPropertyFlags(CPF_OutParm) ? Stack.FindOutParamAddress(Property) : nullptr;
		if (!Address)
		{
			Address = Property->ContainerPtrToValuePtr<uint8>(Stack.Locals);
		}
		YieldVariable(Stack, Property, Address, RESULT_PARAM);
	}

	void ExecInstanceVariable(UObject* Context, FFrame& Stack, RESULT_DECL)
	{
		FProperty* Property = Stack.ReadProperty();
		// A null object gives a null address, which ExecLet takes as having no destination.
		YieldVariable(Stack, Property, Context ? Property->ContainerPtrToValuePtr<uint8>(Context) : nullptr, RESULT_PARAM);
	}

	void ExecNothing(UObject* Context, FFrame& Stack, RESULT_DECL)
	{
	}

	void ExecSelf(UObject* Context, FFrame& Stack, RESULT_DECL)
	{
		// Context is the object in force for this expression, so below EX_Context it is the object
		// switched to and not the frame's own.
		WriteResult<UObject*>(RESULT_PARAM, Context);
	}

	void ExecNoObject(UObject* Context, FFrame& Stack, RESULT_DECL)
	{
		WriteResult<UObject*>(RESULT_PARAM, nullptr);
	}

	void ExecObjectConst(UObject* Context, FFrame& Stack, RESULT_DECL)
	{
		WriteResult<UObject*>(RESULT_PARAM, Stack.ReadObject());
	}

	void ExecIntConst(UObject* Context, FFrame& Stack, RESULT_DECL)
	{
		WriteResult<int32>(RESULT_PARAM, Stack.Read<int32>());
	}

	void ExecIntZero(UObject* Context, FFrame& Stack, RESULT_DECL)
	{
		WriteResult<int32>(RESULT_PARAM, 0);
	}

	void ExecIntOne(UObject* Context, FFrame& Stack, RESULT_DECL)
	{
		WriteResult<int32>(RESULT_PARAM, 1);
	}

	void ExecInt64Const(UObject* Context, FFrame& Stack, RESULT_DECL)
	{
		WriteResult<int64>(RESULT_PARAM, Stack.Read<int64>());
	}

	void ExecFloatConst(UObject* Context, FFrame& Stack, RESULT_DECL)
	{
		WriteResult<float>(RESULT_PARAM, Stack.Read<float>());
	}

	void ExecDoubleConst(UObject* Context, FFrame& Stack, RESULT_DECL)
	{
		WriteResult<double>(RESULT_PARAM, Stack.Read<double>());
	}

	void ExecByteConst(UObject* Context, FFrame& Stack, RESULT_DECL)
	{
		WriteResult<uint8>(RESULT_PARAM, Stack.Read<uint8>());
	}

	void ExecTrue(UObject* Context, FFrame& Stack, RESULT_DECL)
	{
		WriteResult<bool>(RESULT_PARAM, true);
	}

	void ExecFalse(UObject* Context, FFrame& Stack, RESULT_DECL)
	{
		WriteResult<bool>(RESULT_PARAM, false);
	}

	void ExecStringConst(UObject* Context, FFrame& Stack, RESULT_DECL)
	{
		const char* Text = reinterpret_cast<const char*>(Stack.Code);
		const SIZE_T Length = std::strlen(Text);
		// The extra one is the terminator: "abc" moves Code by 4.
		Stack.Code += Length + 1;
		WriteResult<FString>(RESULT_PARAM, FString(Text));
	}

	void ExecUnicodeStringConst(UObject* Context, FFrame& Stack, RESULT_DECL)
	{
		FString Text;
		while (true)
		{
			const TCHAR Character = Stack.Read<TCHAR>();
			if (!Character)
			{
				break;
			}
			Text.AppendChar(Character);
		}
		WriteResult<FString>(RESULT_PARAM, Text);
	}

	void ExecNameConst(UObject* Context, FFrame& Stack, RESULT_DECL)
	{
		WriteResult<FName>(RESULT_PARAM, Stack.ReadName());
	}

	void ExecLet(UObject* Context, FFrame& Stack, RESULT_DECL)
	{
		// Cleared first, so a destination that yields no address is not mistaken for the variable
		// used last.
		Stack.MostRecentProperty = nullptr;
		Stack.MostRecentPropertyAddress = nullptr;
		const uint8* DestinationStart = Stack.Code;
		Stack.Step(Context, nullptr);
		// Kept in a local because evaluating the value may publish other addresses in the frame.
		uint8* Address = Stack.MostRecentPropertyAddress;
		if (!Address)
		{
			// Assigning to an unbound output or to a variable of a null context: the value is
			// evaluated for its effects and dropped.
			Stack.Logf(TEXT("assignment without a destination"));
			// The value's tokens are stepped over and not executed, so calls inside it do not run.
			const uint8* ValueEnd = FScriptBytecode::SkipExpression(Stack.Code, nullptr);
			Stack.Code = const_cast<uint8*>(ValueEnd ? ValueEnd : DestinationStart);
			return;
		}
		Stack.Step(Context, Address);
	}

	void ExecFinalFunction(UObject* Context, FFrame& Stack, RESULT_DECL)
	{
		UFunction* Function = Stack.Read<UFunction*>();
		Context->CallFunction(Stack, RESULT_PARAM, Function);
	}

	void ExecVirtualFunction(UObject* Context, FFrame& Stack, RESULT_DECL)
	{
		// Step has already passed the token, while SkipExpression must start on it, hence the step
		// back by one.
		const uint8* CallStart = Stack.Code - 1;
		const FName Name = Stack.ReadName();
		UFunction* Function = Context->FindFunction(Name);
		if (!Function)
		{
			Stack.Logf(*(FString(TEXT("no function ")) + Name.ToString()));
			// The name was read but the arguments were not, so the whole call is measured again
			// from its token. The result keeps its previous value.
			Stack.Code = const_cast<uint8*>(FScriptBytecode::SkipExpression(CallStart, nullptr));
			return;
		}
		Context->CallFunction(Stack, RESULT_PARAM, Function);
	}

	void ExecCallMath(UObject* Context, FFrame& Stack, RESULT_DECL)
	{
		UFunction* Function = Stack.Read<UFunction*>();
		UClass* Owner = Function->GetOuterUClass();
		// The class default object stands in as the target, so the call needs no instance; a
		// function outside any class runs on the current object.
		UObject* NewContext = Owner ? Owner->GetDefaultObject() : Context;
		NewContext->CallFunction(Stack, RESULT_PARAM, Function);
	}

	void ExecContext(UObject* Context, FFrame& Stack, RESULT_DECL)
	{
		UObject* NewContext = nullptr;
		Stack.Step(Context, &NewContext);
		// Read before the branch, since both ways go on from behind the count. It covers the
		// member expression alone: for an instance variable with an eight-byte pointer it is 1 + 8
		// = 9.
		const CodeSkipSizeType SkipSize = Stack.ReadCodeSkipCount();
		if (IsValid(NewContext))
		{
			Stack.Step(NewContext, RESULT_PARAM);
			return;
		}
		Stack.Logf(TEXT("accessed None"));
		// The object expression may have published the variable that holds the reference. Left in
		// place, an assignment to a member of a null object would overwrite that reference.
		Stack.MostRecentProperty = nullptr;
		Stack.MostRecentPropertyAddress = nullptr;
		Stack.Code += SkipSize;
	}

	void ExecEndOfScript(UObject* Context, FFrame& Stack, RESULT_DECL)
	{
		// Steps back onto the token, so that ProcessInternal sees it again and stops, and nothing
		// runs past the end of the script.
		--Stack.Code;
	}

	struct FNativesRegistration
	{
		FNativesRegistration()
		{
			// The whole table is filled before the known tokens are set, so a token left out below
			// ends in ExecUndefined and not in a call through null.
			for (FNativeFuncPtr& Native : GNatives)
			{
				Native = &ExecUndefined;
			}
			GNatives[EX_LocalVariable] = &ExecLocalVariable;
			GNatives[EX_LocalOutVariable] = &ExecLocalVariable;
			GNatives[EX_InstanceVariable] = &ExecInstanceVariable;
			GNatives[EX_Nothing] = &ExecNothing;
			GNatives[EX_Self] = &ExecSelf;
			GNatives[EX_NoObject] = &ExecNoObject;
			GNatives[EX_ObjectConst] = &ExecObjectConst;
			GNatives[EX_IntConst] = &ExecIntConst;
			GNatives[EX_IntZero] = &ExecIntZero;
			GNatives[EX_IntOne] = &ExecIntOne;
			GNatives[EX_Int64Const] = &ExecInt64Const;
			GNatives[EX_FloatConst] = &ExecFloatConst;
			GNatives[EX_DoubleConst] = &ExecDoubleConst;
			GNatives[EX_ByteConst] = &ExecByteConst;
			GNatives[EX_True] = &ExecTrue;
			GNatives[EX_False] = &ExecFalse;
			GNatives[EX_StringConst] = &ExecStringConst;
			GNatives[EX_UnicodeStringConst] = &ExecUnicodeStringConst;
			GNatives[EX_NameConst] = &ExecNameConst;
			GNatives[EX_Let] = &ExecLet;
			GNatives[EX_FinalFunction] = &ExecFinalFunction;
			GNatives[EX_VirtualFunction] = &ExecVirtualFunction;
			GNatives[EX_CallMath] = &ExecCallMath;
			GNatives[EX_Context] = &ExecContext;
			GNatives[EX_EndOfScript] = &ExecEndOfScript;
		}
	};
}

FNativeFuncPtr GNatives[EX_Max + 1];

namespace
{
	// Fills the table during static initialisation. The order across source files is not fixed, so
	// script must not run from another file's static initialiser.
	FNativesRegistration GRegisterNatives;
}
