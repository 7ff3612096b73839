#pragma once

#include "CoreMinimal.h"
#include "UObject/Script.h"

class FProperty;
class UClass;
class UFunction;
class UObject;
class UStruct;

// Writes the script code of a content function, token by token in the order the VM reads them, so
// that a function reads like the statements it runs:
//
//     Code.Let().Local(TEXT("Sum")).CallFinal(AddFunction).Int(2).Int(3).EndCall()
//         .Return().Local(TEXT("Sum"));
//
// A statement is Let (a destination, then a value), a call, or Return (a value, or Nothing).
// Names are checked against the function and its class as they are written.
class COREUOBJECT_API FScriptBuilder
{
public:
	explicit FScriptBuilder(UFunction* InFunction);

	FScriptBuilder& Let();
	FScriptBuilder& Return();

	// A parameter or local of the function; an output binds to where the caller wants it.
	FScriptBuilder& Local(FName Name);
	// A variable of the object the code runs on (its class, content or native).
	FScriptBuilder& Instance(FName Name);
	// A variable of another struct's objects, for use after Context.
	FScriptBuilder& Member(const UStruct* Owner, FName Name);

	FScriptBuilder& Self();
	FScriptBuilder& NoObject();
	FScriptBuilder& Object(UObject* Value);
	FScriptBuilder& Int(int32 Value);
	FScriptBuilder& Int64(int64 Value);
	FScriptBuilder& Float(float Value);
	FScriptBuilder& Double(double Value);
	FScriptBuilder& Byte(uint8 Value);
	FScriptBuilder& Bool(bool Value);
	FScriptBuilder& String(const TCHAR* Value);
	FScriptBuilder& Name(FName Value);
	// No value: an output bound to nothing, or a return without a value.
	FScriptBuilder& Nothing();

	// A call: the arguments follow in order, then EndCall.
	FScriptBuilder& CallFinal(UFunction* Function);
	FScriptBuilder& CallFinal(UClass* Class, FName FunctionName);
	// Looked up by name on the object at run time, so an override wins.
	FScriptBuilder& CallVirtual(FName FunctionName);
	// A static function of a native class.
	FScriptBuilder& CallMath(UFunction* Function);
	FScriptBuilder& EndCall();

	// An object expression, then one expression (a call or a variable) evaluated on that object.
	FScriptBuilder& Context();

	// Ends the code and hands it to the function; building more afterwards starts a new code.
	void Finish();
	bool IsFinished() const { return bFinished; }
	UFunction* GetFunction() const { return Function; }

private:
	template<typename T>
	void Write(const T& Value);
	void Token(EExprToken Token);
	void WriteWide(const TCHAR* Text);
	void Keep(UObject* Object);
	FScriptBuilder& Done();

	UFunction* Function;
	TArray<uint8> Code;
	TArray<int32> PendingContexts;
	TArray<int32> SkipSizePositions;
	TArray<UObject*> References;
	bool bFinished = false;
};
