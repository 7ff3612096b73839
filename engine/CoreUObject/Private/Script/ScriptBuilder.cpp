/*
 * Writes the bytecode of one function through chained calls, each adding a token and its operands
 * in the order the script will read them. Expressions nest by sequence alone, so a call is
 * followed by its arguments and then EndCall. Done runs after the expression tokens and makes room
 * for the size that a context needs; Finish fills in those sizes and copies the bytes to the
 * function.
 */
#include "UObject/ScriptBuilder.h"

#include "UObject/Class.h"
#include "UObject/UnrealType.h"

#include <cstring>

FScriptBuilder::FScriptBuilder(UFunction* InFunction)
	: Function(InFunction)
{
	check(Function);
}

// Copies the raw bytes, since operands follow one-byte tokens and may be unaligned. Properties,
// objects and functions are written as pointers, so the code is valid only within the running
// process.
template<typename T>
void FScriptBuilder::Write(const T& Value)
{
	const int32 Start = Code.AddUninitialized(sizeof(T));
	std::memcpy(Code.GetData() + Start, &Value, sizeof(T));
}

// Writing after Finish starts a new script: the old bytes, positions and references are dropped
// first. The function keeps its stored script until Finish is called again.
void FScriptBuilder::Token(EExprToken InToken)
{
	if (bFinished)
	{
		Code.Reset();
		PendingContexts.Reset();
		SkipSizePositions.Reset();
		References.Reset();
		bFinished = false;
	}
	Code.Add(static_cast<uint8>(InToken));
}

void FScriptBuilder::WriteWide(const TCHAR* Text)
{
	for (const TCHAR* Character = Text; *Character; ++Character)
	{
		Write(*Character);
	}
	Write(TCHAR(0));
}

// A pointer inside the bytecode is just bytes, so objects used there are also listed here, and
// Finish hands the list to the function.
void FScriptBuilder::Keep(UObject* Object)
{
	if (Object)
	{
		References.AddUnique(Object);
	}
}

FScriptBuilder& FScriptBuilder::Let()
{
	Token(EX_Let);
	return Done();
}

FScriptBuilder& FScriptBuilder::Return()
{
	Token(EX_Return);
	return Done();
}

// Looks only at the function's own properties, so a parameter or local must be added before code
// names it. Out parameters, including the return value, need a different token from ordinary
// locals.
FScriptBuilder& FScriptBuilder::Local(FName InName)
{
	FProperty* Property = nullptr;
	for (TFieldIterator<FProperty> It(Function, EFieldIteratorFlags::ExcludeSuper); It; ++It)
	{
		if (It->GetFName() == InName)
		{
			Property = *It;
			break;
		}
	}
	checkf(Property, TEXT("Function %s has no parameter or local %s"), *Function->GetName(), *InName.ToString());
	Token(Property->HasAnyPropertyFlags(CPF_OutParm) ? EX_LocalOutVariable : EX_LocalVariable);
	Write(Property);
	return Done();
}

FScriptBuilder& FScriptBuilder::Instance(FName InName)
{
	UClass* Owner = Function->GetOwnerClass();
	checkf(Owner, TEXT("Function %s belongs to no class"), *Function->GetName());
	return Member(Owner, InName);
}

FScriptBuilder& FScriptBuilder::Member(const UStruct* Owner, FName InName)
{
	FProperty* Property = Owner ? Owner->FindPropertyByName(InName) : nullptr;
	checkf(Property, TEXT("%s has no variable %s"), Owner ? *Owner->GetName() : TEXT("None"), *InName.ToString());
	Token(EX_InstanceVariable);
	Write(Property);
	return Done();
}

FScriptBuilder& FScriptBuilder::Self()
{
	Token(EX_Self);
	return Done();
}

FScriptBuilder& FScriptBuilder::NoObject()
{
	Token(EX_NoObject);
	return Done();
}

FScriptBuilder& FScriptBuilder::Object(UObject* Value)
{
	Token(EX_ObjectConst);
	Write(Value);
	Keep(Value);
	return Done();
}

FScriptBuilder& FScriptBuilder::Int(int32 Value)
{
	Token(EX_IntConst);
	Write(Value);
	return Done();
}

FScriptBuilder& FScriptBuilder::Int64(int64 Value)
{
	Token(EX_Int64Const);
	Write(Value);
	return Done();
}

FScriptBuilder& FScriptBuilder::Float(float Value)
{
	Token(EX_FloatConst);
	Write(Value);
	return Done();
}

FScriptBuilder& FScriptBuilder::Double(double Value)
{
	Token(EX_DoubleConst);
	Write(Value);
	return Done();
}

FScriptBuilder& FScriptBuilder::Byte(uint8 Value)
{
	Token(EX_ByteConst);
	Write(Value);
	return Done();
}

FScriptBuilder& FScriptBuilder::Bool(bool Value)
{
	Token(Value ? EX_True : EX_False);
	return Done();
}

FScriptBuilder& FScriptBuilder::String(const TCHAR* Value)
{
	Token(EX_UnicodeStringConst);
	WriteWide(Value);
	return Done();
}

// The name is stored as its characters, not as an index into the name table.
FScriptBuilder& FScriptBuilder::Name(FName Value)
{
	Token(EX_NameConst);
	WriteWide(*Value.ToString());
	return Done();
}

FScriptBuilder& FScriptBuilder::Nothing()
{
	Token(EX_Nothing);
	return Done();
}

FScriptBuilder& FScriptBuilder::CallFinal(UFunction* InFunction)
{
	checkf(InFunction, TEXT("CallFinal needs a function"));
	Token(EX_FinalFunction);
	Write(InFunction);
	Keep(InFunction);
	return Done();
}

// The function is looked up now, so a wrong name stops here, and the call is tied to the one found
// on Class.
FScriptBuilder& FScriptBuilder::CallFinal(UClass* Class, FName FunctionName)
{
	UFunction* Found = Class ? Class->FindFunctionByName(FunctionName) : nullptr;
	checkf(Found, TEXT("%s has no function %s"), Class ? *Class->GetName() : TEXT("None"), *FunctionName.ToString());
	return CallFinal(Found);
}

// Only the name is written, with no lookup, so the function need not exist yet while the code is
// being built.
FScriptBuilder& FScriptBuilder::CallVirtual(FName FunctionName)
{
	Token(EX_VirtualFunction);
	WriteWide(*FunctionName.ToString());
	return Done();
}

FScriptBuilder& FScriptBuilder::CallMath(UFunction* InFunction)
{
	checkf(InFunction && InFunction->HasAnyFunctionFlags(FUNC_Static), TEXT("CallMath needs a static function"));
	Token(EX_CallMath);
	Write(InFunction);
	Keep(InFunction);
	return Done();
}

FScriptBuilder& FScriptBuilder::EndCall()
{
	Token(EX_EndFunctionParms);
	return Done();
}

FScriptBuilder& FScriptBuilder::Context()
{
	Token(EX_Context);
	// Remembers where the object expression will begin, which is right after the token. Done is
	// not called because nothing has been written there yet.
	PendingContexts.Add(Code.Num());
	return *this;
}

FScriptBuilder& FScriptBuilder::Done()
{
	// A context's object expression is followed by the size of the expression after it: once the
	// object expression is complete, room for that size is made; Finish fills it in.
	while (PendingContexts.Num() > 0)
	{
		const uint8* Start = Code.GetData();
		const uint8* End = Start + Code.Num();
		// The object expression is complete when skipping it lands exactly on the end of the code.
		// For Context().Self() the skip starts at byte 1 and ends at byte 2, so the room for the
		// size goes at byte 2. The newest context is tested first, because an outer one can only
		// be complete after it.
		if (FScriptBytecode::SkipExpression(Start + PendingContexts.Last(), End) != End)
		{
			break;
		}
		PendingContexts.Pop();
		SkipSizePositions.Add(Code.Num());
		Write(CodeSkipSizeType(0));
	}
	return *this;
}

void FScriptBuilder::Finish()
{
	if (bFinished)
	{
		return;
	}
	checkf(PendingContexts.Num() == 0, TEXT("A context in %s has no object expression"), *Function->GetName());
	// The end token is added before the sizes are measured and lies outside them. After
	// Context().Self().Nothing() the measured expression is the single byte of Nothing, so the
	// size is 1.
	Code.Add(EX_EndOfScript);
	for (int32 Position : SkipSizePositions)
	{
		const uint8* End = Code.GetData() + Code.Num();
		const uint8* Inner = Code.GetData() + Position + sizeof(CodeSkipSizeType);
		const uint8* AfterInner = FScriptBytecode::SkipExpression(Inner, End);
		checkf(AfterInner, TEXT("Incomplete context expression in %s"), *Function->GetName());
		const CodeSkipSizeType Size = static_cast<CodeSkipSizeType>(AfterInner - Inner);
		std::memcpy(Code.GetData() + Position, &Size, sizeof(Size));
	}
	Function->Script = Code;
	for (UObject* Reference : References)
	{
		// AddUnique leaves the references already listed on the function in place and adds only
		// new ones.
		Function->ScriptAndPropertyObjectReferences.AddUnique(Reference);
	}
	bFinished = true;
}
