#pragma once

#include "CoreMinimal.h"
#include "UObject/Field.h"
#include "UObject/ScriptBuilder.h"

#include "Templates/UniquePtr.h"

class FProperty;
class UClass;
class UEnum;
class UFunction;
class UObject;
class UScriptStruct;

// The type of a variable, parameter or local that content declares.
class COREUOBJECT_API FContentPropertyType
{
public:
	static FContentPropertyType Bool();
	static FContentPropertyType Byte();
	static FContentPropertyType Int();
	static FContentPropertyType Int64();
	static FContentPropertyType Float();
	static FContentPropertyType Double();
	static FContentPropertyType String();
	static FContentPropertyType Name();
	static FContentPropertyType Text();
	static FContentPropertyType Object(UClass* Class);
	static FContentPropertyType Class(UClass* MetaClass);
	static FContentPropertyType Struct(UScriptStruct* Struct);
	// A plain enumeration held as a byte.
	static FContentPropertyType Enum(UEnum* Enum);
	// The type of an existing property: arrays and maps of any element, enum classes, delegates.
	static FContentPropertyType Like(const FProperty* Template);

	FProperty* Make(FFieldVariant Owner, FName Name, EPropertyFlags Flags) const;

private:
	enum class EKind : uint8
	{
		Bool,
		Byte,
		Int,
		Int64,
		Float,
		Double,
		String,
		Name,
		Text,
		Object,
		Class,
		Struct,
		Enum,
		Like,
	};

	explicit FContentPropertyType(EKind InKind, UObject* InTypeObject = nullptr, const FProperty* InTemplate = nullptr)
		: Kind(InKind), TypeObject(InTypeObject), Template(InTemplate)
	{
	}

	EKind Kind;
	UObject* TypeObject;
	const FProperty* Template;
};

// A function of a content class: its parameters, its locals and its code.
class COREUOBJECT_API FContentFunctionBuilder
{
public:
	FContentFunctionBuilder(UFunction* InFunction, bool bInOverride);

	// Declared parameters, outputs and the return value; an override takes the overridden
	// function's and cannot declare its own.
	FProperty* AddParameter(FName Name, const FContentPropertyType& Type);
	FProperty* AddOutput(FName Name, const FContentPropertyType& Type);
	FProperty* SetReturn(const FContentPropertyType& Type);
	FProperty* AddLocal(FName Name, const FContentPropertyType& Type);

	// The function's code. Its properties must be declared before code names them.
	FScriptBuilder& Code();
	UFunction* GetFunction() const { return Function; }
	bool IsOverride() const { return bOverride; }

	// Lays out the record and links the function; called by the class builder.
	void Link();

private:
	FProperty* Add(FName Name, const FContentPropertyType& Type, EPropertyFlags Flags, bool bLocal);

	UFunction* Function;
	bool bOverride;
	bool bSealed = false;
	TUniquePtr<FScriptBuilder> Script;
	TArray<FProperty*> Locals;
};

// Makes a content class at run time: the stand-in of the engine's script-generated classes. It
// derives from a native class, may add variables, and its functions carry script code; a function
// named as an inherited native or content event overrides it. The class is rooted.
class COREUOBJECT_API FContentClassBuilder
{
public:
	FContentClassBuilder(const TCHAR* ClassName, UClass* ParentClass, const TCHAR* PackageName = TEXT("/Game/Content"));
	~FContentClassBuilder();

	FContentClassBuilder(const FContentClassBuilder&) = delete;
	FContentClassBuilder& operator=(const FContentClassBuilder&) = delete;

	FProperty* AddVariable(FName Name, const FContentPropertyType& Type, EPropertyFlags Flags = CPF_Edit | CPF_BlueprintVisible);
	FContentFunctionBuilder& AddFunction(FName Name);

	// Links the class and its functions and makes its default object.
	UClass* Build();
	UClass* GetClass() const { return Class; }

	// Sets a variable of the default object (after Build) from the engine's text form.
	bool SetDefault(FName Variable, const TCHAR* ValueText);

private:
	UClass* Class;
	TArray<TUniquePtr<FContentFunctionBuilder>> Functions;
	bool bBuilt = false;
};

// Runs the content's event of that name on the object when the object's class has one (an
// implementable event such as "ReceiveBeginPlay", or any function with script code); answers
// whether it ran. Parms is the event's parameter record, or null when it has none.
COREUOBJECT_API bool FireContentEvent(UObject* Object, FName EventName, void* Parms = nullptr);
