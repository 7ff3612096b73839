#pragma once

#include "CoreMinimal.h"
#include "UObject/Script.h"
#include "UObject/UnrealType.h"

#include <cstring>

// An output parameter of a call: where the caller wants it written.
struct FOutParmRec
{
	FProperty* Property;
	uint8* PropAddr;
	FOutParmRec* NextOutParm;
};

// One call in progress: the function, the object it runs on, its locals, and either script code
// (a call from script) or none (a call from native code through ProcessEvent, whose parameters are
// read from the locals by walking the function's parameter properties).
struct COREUOBJECT_API FFrame
{
	UFunction* Node;
	UObject* Object;
	uint8* Code;
	uint8* Locals;

	FProperty* MostRecentProperty = nullptr;
	uint8* MostRecentPropertyAddress = nullptr;
	uint8* MostRecentPropertyContainer = nullptr;

	FFrame* PreviousFrame;
	FOutParmRec* OutParms = nullptr;
	FField* PropertyChainForCompiledIn;
	UFunction* CurrentNativeFunction = nullptr;
	bool bArrayContextFailed = false;

	FFrame(UObject* InObject, UFunction* InNode, void* InLocals, FFrame* InPreviousFrame = nullptr, FField* InPropertyChainForCompiledIn = nullptr);

	// Runs the next expression, writing its value (if any) to Result.
	void Step(UObject* Context, RESULT_DECL);
	// Reads the next parameter of a native call: by script code, or from the caller's record.
	void StepExplicitProperty(void* const Result, FProperty* Property);

	template<class TProperty>
	void StepCompiledIn(void* const Result)
	{
		if (Code)
		{
			Step(Object, Result);
		}
		else
		{
			TProperty* Property = (TProperty*)PropertyChainForCompiledIn;
			PropertyChainForCompiledIn = Property->Next;
			StepExplicitProperty(Result, Property);
		}
	}

	// The address an output parameter is bound to: the caller's variable when the argument yields
	// one, else the thunk's temporary, whose content is dropped.
	template<class TProperty, typename TNativeType>
	TNativeType& StepCompiledInRef(void* const TemporaryBuffer)
	{
		MostRecentPropertyAddress = nullptr;
		MostRecentPropertyContainer = nullptr;
		if (Code)
		{
			Step(Object, TemporaryBuffer);
		}
		else
		{
			TProperty* Property = (TProperty*)PropertyChainForCompiledIn;
			PropertyChainForCompiledIn = Property->Next;
			StepExplicitProperty(TemporaryBuffer, Property);
		}
		return MostRecentPropertyAddress ? *(TNativeType*)MostRecentPropertyAddress : *(TNativeType*)TemporaryBuffer;
	}

	template<typename T>
	T Read()
	{
		T Value;
		std::memcpy(&Value, Code, sizeof(T));
		Code += sizeof(T);
		return Value;
	}
	int32 ReadInt() { return Read<int32>(); }
	float ReadFloat() { return Read<float>(); }
	double ReadDouble() { return Read<double>(); }
	UObject* ReadObject() { return Read<UObject*>(); }
	FProperty* ReadProperty();
	FName ReadName();
	CodeSkipSizeType ReadCodeSkipCount() { return Read<CodeSkipSizeType>(); }

	// Where an output parameter of this frame's function is to be written.
	uint8* FindOutParamAddress(const FProperty* Property) const;

	// Reports a script error with the function and the object.
	void Logf(const TCHAR* Message) const;
	static void KismetExecutionMessage(const TCHAR* Message, ELogVerbosity::Type Verbosity);
};
