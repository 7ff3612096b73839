/*
 * Checks that the fixture types, once registered, are described by reflection as the header
 * declares them. The tests start from a class, structure, enumeration or package object, look up
 * its members by name and compare flags, offsets, values and order. Some call the construction
 * functions directly to see that these give the same objects as the StaticClass, StaticStruct and
 * StaticEnum routes. Apart from a few local values and one fixture object used for bit fields,
 * they only read the shared type descriptions, so they do not depend on each other's order.
 */
#include "ReflectionFixture.h"
#include "TestText.h"

#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

// Declared by hand so that the tests can call them directly. The names are built from the module,
// type and member names, so renaming one of those leaves a declaration here without a definition
// at link time.
UPackage* Z_Construct_UPackage__Script_CoreUObjectTests();
UClass* Z_Construct_UClass_UFixtureObject();
UScriptStruct* Z_Construct_UScriptStruct_FFixturePoint();
UEnum* Z_Construct_UEnum_CoreUObjectTests_EFixtureMode();
UFunction* Z_Construct_UFunction_UFixtureObject_Add();
UFunction* Z_Construct_UDelegateFunction_CoreUObjectTests_OnFixturePing__DelegateSignature();

namespace
{
	// Builds the full path of a type in the test package: FixturePoint becomes
	// "/Script/CoreUObjectTests.FixturePoint".
	FString PathOf(const TCHAR* Name)
	{
		return FString(TEXT("/Script/CoreUObjectTests.")) + Name;
	}

	// Gives null both when the name is unknown and when the property is of another kind than T, so
	// a non-null result also confirms the kind.
	template<typename T>
	T* PropertyOf(UStruct* Owner, const TCHAR* Name)
	{
		return CastField<T>(Owner->FindPropertyByName(FName(Name)));
	}
}

// Classes and structures lose their leading U or F in the registered name, while enumerations keep
// their E. The two lookups with the letter left on, after the loop, have to fail.
TEST(Registration, TypesAreFoundByPathUnderTheirNamesWithoutTypeLetters)
{
	struct FCase
	{
		const TCHAR* Name;
		UClass* Kind;
		UObject* Expected;
	} Cases[] = {
		{TEXT("FixtureObject"), UClass::StaticClass(), UFixtureObject::StaticClass()},
		{TEXT("FixtureChild"), UClass::StaticClass(), UFixtureChild::StaticClass()},
		{TEXT("FixturePoint"), UScriptStruct::StaticClass(), FFixturePoint::StaticStruct()},
		{TEXT("EFixtureMode"), UEnum::StaticClass(), StaticEnum<EFixtureMode>()},
		{TEXT("EFixturePlain"), UEnum::StaticClass(), StaticEnum<EFixturePlain>()},
		{TEXT("EFixtureNamespaced"), UEnum::StaticClass(), StaticEnum<EFixtureNamespaced::Type>()},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(ToUtf8(Case.Name));
		// Stops here if a type is missing, because the checks below dereference it.
		ASSERT_NE(Case.Expected, nullptr);
		EXPECT_EQ(StaticFindObject(Case.Kind, nullptr, *PathOf(Case.Name)), Case.Expected);
		EXPECT_EQ(Case.Expected->GetOuter(), Z_Construct_UPackage__Script_CoreUObjectTests());
		EXPECT_EQ(Case.Expected->GetPathName(), PathOf(Case.Name));
	}
	EXPECT_EQ(FindObject<UClass>(nullptr, *PathOf(TEXT("UFixtureObject"))), nullptr);
	EXPECT_EQ(FindObject<UScriptStruct>(nullptr, *PathOf(TEXT("FFixturePoint"))), nullptr);
	EXPECT_EQ(FindObject<UClass>(nullptr, TEXT("/Script/CoreUObject.Object")), UObject::StaticClass());
	// The flag marks a package whose types come from compiled code rather than from a file on
	// disk.
	EXPECT_TRUE(Z_Construct_UPackage__Script_CoreUObjectTests()->HasAnyPackageFlags(PKG_CompiledIn));
}

TEST(Registration, RegistrarsAndBuildersAnswerTheSameObjectEveryTime)
{
	EXPECT_EQ(Z_Construct_UClass_UFixtureObject(), UFixtureObject::StaticClass());
	EXPECT_EQ(Z_Construct_UClass_UFixtureObject(), Z_Construct_UClass_UFixtureObject());
	EXPECT_EQ(Z_Construct_UScriptStruct_FFixturePoint(), FFixturePoint::StaticStruct());
	EXPECT_EQ(Z_Construct_UEnum_CoreUObjectTests_EFixtureMode(), StaticEnum<EFixtureMode>());
	// The function built on its own must be the very object the class lists, not a second
	// description of Add.
	EXPECT_EQ(Z_Construct_UFunction_UFixtureObject_Add(), UFixtureObject::StaticClass()->FindFunctionByName(TEXT("Add")));
	// Repeated calls must not build again: other objects keep pointers to the first result, and a
	// second one would make pointer comparisons fail.
	EXPECT_EQ(Z_Construct_UFunction_UFixtureObject_Add(), Z_Construct_UFunction_UFixtureObject_Add());
	EXPECT_EQ(Z_Construct_UPackage__Script_CoreUObjectTests(), Z_Construct_UPackage__Script_CoreUObjectTests());
	EXPECT_EQ(StaticClass<UFixtureObject>(), UFixtureObject::StaticClass());
	EXPECT_EQ(StaticStruct<FFixturePoint>(), FFixturePoint::StaticStruct());
}

TEST(Registration, ClassesCarryTheirHierarchyFlagsConfigurationAndOuterClass)
{
	UClass* Object = UFixtureObject::StaticClass();
	UClass* Child = UFixtureChild::StaticClass();
	EXPECT_EQ(Object->GetSuperClass(), UObject::StaticClass());
	EXPECT_EQ(Child->GetSuperClass(), Object);
	EXPECT_TRUE(Child->IsChildOf(UObject::StaticClass()));
	EXPECT_FALSE(Object->IsChildOf(Child));
	EXPECT_TRUE(Object->HasAllClassFlags(CLASS_Native | CLASS_Constructed));
	// Counter is marked Config, but that is a flag of the property. The class itself is declared
	// without Config and so does not get the class flag.
	EXPECT_FALSE(Object->HasAnyClassFlags(CLASS_Config));
	EXPECT_EQ(Object->ClassConfigName, FName(TEXT("Engine")));
	EXPECT_TRUE(Child->HasAllClassFlags(CLASS_Config | CLASS_DefaultConfig));
	// Comes from Config = Game in the declaration, where the parent class has the name Engine.
	EXPECT_EQ(Child->ClassConfigName, FName(TEXT("Game")));
	EXPECT_EQ(Object->ClassWithin, UObject::StaticClass());
	// A class without a Within specifier accepts any UObject as outer, as the line above shows;
	// this one narrows it to UFixtureObject.
	EXPECT_EQ(UFixtureWithin::StaticClass()->ClassWithin, Object);
	EXPECT_TRUE(UFixtureWithin::StaticClass()->HasAnyClassFlags(CLASS_Transient));
	EXPECT_TRUE(UFixtureAbstract::StaticClass()->HasAnyClassFlags(CLASS_Abstract));
	EXPECT_EQ(Object->GetNativeName(), TEXT("UFixtureObject"));
	EXPECT_EQ(Object->Interfaces.Num(), 0);
	// Default objects exist once the types are processed, abstract classes included.
	EXPECT_NE(Object->GetDefaultObject(false), nullptr);
	// Passing false asks for the default object without creating it, so a non-null answer shows
	// that it existed already.
	EXPECT_NE(UFixtureAbstract::StaticClass()->GetDefaultObject(false), nullptr);
}

TEST(Registration, EnumerationsKeepTheirFormNamesValuesAndTheAddedMaximum)
{
	const UEnum* Mode = StaticEnum<EFixtureMode>();
	EXPECT_EQ(Mode->GetCppForm(), UEnum::ECppForm::EnumClass);
	// Three declared enumerators and the added maximum make 4 entries.
	ASSERT_EQ(Mode->NumEnums(), 4);
	EXPECT_EQ(Mode->GetNameByIndex(1).ToString(), TEXT("EFixtureMode::Busy"));
	// Index and value differ here: Busy has index 1 but value 3, and Done follows with index 2 and
	// value 4.
	EXPECT_EQ(Mode->GetValueByIndex(1), 3);
	EXPECT_EQ(Mode->GetValueByIndex(2), 4);
	EXPECT_EQ(Mode->GetNameByIndex(3).ToString(), TEXT("EFixtureMode::EFixtureMode_MAX"));
	// The added entry is one above the highest declared value: Done is 4, so the maximum is 5.
	EXPECT_EQ(Mode->GetValueByIndex(3), 5);
	EXPECT_EQ(Mode->GetMaxEnumValue(), 5);
	EXPECT_EQ(Mode->GetNameStringByValue(3), TEXT("Busy"));
	// A name is accepted both short and with its enumeration in front, and an unknown name gives
	// INDEX_NONE.
	EXPECT_EQ(Mode->GetValueByNameString(TEXT("Done")), 4);
	EXPECT_EQ(Mode->GetValueByNameString(TEXT("EFixtureMode::Done")), 4);
	EXPECT_EQ(Mode->GetValueByNameString(TEXT("Missing")), INDEX_NONE);
	EXPECT_EQ(Mode->CppType, TEXT("EFixtureMode"));

	const UEnum* Plain = StaticEnum<EFixturePlain>();
	EXPECT_EQ(Plain->GetCppForm(), UEnum::ECppForm::Regular);
	EXPECT_EQ(Plain->GetNameByIndex(0).ToString(), TEXT("FP_First"));
	// The added entry takes the prefix that the enumerators share, FP, and not the name of the
	// enumeration. For EFixtureMode, whose names share none, the enumeration's own name is used.
	EXPECT_EQ(Plain->GetNameByIndex(2).ToString(), TEXT("FP_MAX"));

	const UEnum* Namespaced = StaticEnum<EFixtureNamespaced::Type>();
	EXPECT_EQ(Namespaced->GetCppForm(), UEnum::ECppForm::Namespaced);
	EXPECT_EQ(Namespaced->GetNameByIndex(1).ToString(), TEXT("EFixtureNamespaced::High"));
	// CppType has to name a type usable in C++, which is the enum inside the namespace and not the
	// namespace itself.
	EXPECT_EQ(Namespaced->CppType, TEXT("EFixtureNamespaced::Type"));
}

TEST(Registration, StructuresHaveTheirSuperSizeOperationsAndMembersInOrder)
{
	UScriptStruct* Point = FFixturePoint::StaticStruct();
	EXPECT_EQ(Point->GetSuperStruct(), FFixtureRowBase::StaticStruct());
	// Must equal the C++ size, since containers and copies step through memory by this number.
	EXPECT_EQ(Point->GetStructureSize(), static_cast<int32>(sizeof(FFixturePoint)));
	EXPECT_NE(Point->GetCppStructOps(), nullptr);
	EXPECT_TRUE(Point->HasAnyStructFlags(STRUCT_Native));
	TArray<FString> Names;
	// Leaves out the super structure, so just the six members of FFixturePoint itself are
	// gathered, in the order of declaration.
	for (TFieldIterator<FProperty> It(Point, EFieldIteratorFlags::ExcludeSuper); It; ++It)
	{
		Names.Add(It->GetName());
	}
	EXPECT_EQ(FString::Join(Names, TEXT(",")), TEXT("X,Y,Label,Tags,Ref,bFlag"));
	int32 WithSuper = 0;
	for (TFieldIterator<FProperty> It(Point); It; ++It)
	{
		++WithSuper;
	}
	// Six members of its own and the inherited BaseValue make 7.
	EXPECT_EQ(WithSuper, 7);

	// The structure's operations are the native type's: construction gives the C++ defaults.
	alignas(FFixturePoint) uint8 Memory[sizeof(FFixturePoint)];
	// Memory is raw storage, aligned for the structure but holding no object yet. InitializeStruct
	// constructs one in it, and this has to come before the reference below is read.
	Point->InitializeStruct(Memory);
	FFixturePoint& Value = *reinterpret_cast<FFixturePoint*>(Memory);
	EXPECT_EQ(Value.X, 1);
	EXPECT_EQ(Value.Label, TEXT("Null"));
	FFixturePoint Source;
	Source.Tags.Add(TEXT("A"));
	Source.X = 9;
	// Copies through the native assignment, so the Tags array in Memory gets its own elements. A
	// plain byte copy would leave two arrays owning one allocation.
	Point->CopyScriptStruct(Memory, &Source);
	EXPECT_EQ(Value.X, 9);
	EXPECT_EQ(Value.Tags.Num(), 1);
	EXPECT_TRUE(Point->CompareScriptStruct(Memory, &Source, 0));
	// One member is changed to show that the comparison looks at values and is not always true: Y
	// becomes 7 against 2.5 in Source.
	Value.Y = 7.0f;
	EXPECT_FALSE(Point->CompareScriptStruct(Memory, &Source, 0));
	// The byte buffer has no destructor that knows about the structure, so the string and the
	// array inside would leak without this call.
	Point->DestroyStruct(Memory);
}

TEST(Registration, PropertiesKnowTheirKindOffsetAndFlags)
{
	UClass* Class = UFixtureObject::StaticClass();
	FIntProperty* Counter = PropertyOf<FIntProperty>(Class, TEXT("Counter"));
	ASSERT_NE(Counter, nullptr);
	// The offset is what reflection uses to reach the value inside an object, so it has to match
	// the compiler's layout exactly.
	EXPECT_EQ(Counter->GetOffset_ForInternal(), static_cast<int32>(offsetof(UFixtureObject, Counter)));
	EXPECT_TRUE(Counter->HasAllPropertyFlags(CPF_Edit | CPF_Config | CPF_NativeAccessSpecifierPublic));

	FObjectProperty* Target = PropertyOf<FObjectProperty>(Class, TEXT("Target"));
	ASSERT_NE(Target, nullptr);
	EXPECT_EQ(Target->PropertyClass, UObject::StaticClass());
	FClassProperty* Kind = PropertyOf<FClassProperty>(Class, TEXT("KindClass"));
	ASSERT_NE(Kind, nullptr);
	// KindClass is declared as TSubclassOf<UFixtureObject>; the template argument becomes the
	// MetaClass, and the flag checked next records that a wrapper type was used.
	EXPECT_EQ(Kind->MetaClass, Class);
	EXPECT_TRUE(Kind->HasAnyPropertyFlags(CPF_UObjectWrapper));

	FArrayProperty* Items = PropertyOf<FArrayProperty>(Class, TEXT("Items"));
	ASSERT_NE(Items, nullptr);
	// The element type is described by an inner property. TObjectPtr elements are object
	// properties just like the raw pointers in Lookup.
	EXPECT_NE(CastField<FObjectProperty>(Items->Inner), nullptr);
	FMapProperty* Lookup = PropertyOf<FMapProperty>(Class, TEXT("Lookup"));
	ASSERT_NE(Lookup, nullptr);
	EXPECT_NE(CastField<FNameProperty>(Lookup->KeyProp), nullptr);
	EXPECT_NE(CastField<FObjectProperty>(Lookup->ValueProp), nullptr);
	FObjectProperty* Pair = PropertyOf<FObjectProperty>(Class, TEXT("Pair"));
	ASSERT_NE(Pair, nullptr);
	EXPECT_EQ(Pair->ArrayDim, 2);
	// The size covers both elements of the array, not a single pointer.
	EXPECT_EQ(Pair->GetSize(), static_cast<int32>(sizeof(UFixtureObject::Pair)));

	FEnumProperty* Mode = PropertyOf<FEnumProperty>(Class, TEXT("Mode"));
	ASSERT_NE(Mode, nullptr);
	EXPECT_EQ(Mode->GetEnum(), StaticEnum<EFixtureMode>());
	// An enum class property stores its number through a separate integer property, here a byte
	// because the enumeration is based on uint8.
	EXPECT_NE(CastField<FByteProperty>(Mode->GetUnderlyingProperty()), nullptr);
	FByteProperty* Plain = PropertyOf<FByteProperty>(Class, TEXT("Plain"));
	ASSERT_NE(Plain, nullptr);
	// TEnumAsByte takes the other route: a byte property that points at its enumeration directly.
	EXPECT_EQ(Plain->Enum, StaticEnum<EFixturePlain>());

	FStructProperty* Point = PropertyOf<FStructProperty>(Class, TEXT("Point"));
	ASSERT_NE(Point, nullptr);
	EXPECT_EQ(Point->Struct, FFixturePoint::StaticStruct());
	EXPECT_NE(PropertyOf<FWeakObjectProperty>(Class, TEXT("Weak")), nullptr);
	EXPECT_NE(PropertyOf<FSoftObjectProperty>(Class, TEXT("Soft")), nullptr);
	EXPECT_NE(PropertyOf<FTextProperty>(Class, TEXT("Caption")), nullptr);
	FMulticastInlineDelegateProperty* OnPing = PropertyOf<FMulticastInlineDelegateProperty>(Class, TEXT("OnPing"));
	ASSERT_NE(OnPing, nullptr);
	// The delegate property refers to the signature function of its type, the same object that the
	// construction function returns.
	EXPECT_EQ(OnPing->SignatureFunction, Z_Construct_UDelegateFunction_CoreUObjectTests_OnFixturePing__DelegateSignature());

	FNameProperty* Tag = PropertyOf<FNameProperty>(UFixtureChild::StaticClass(), TEXT("Tag"));
	ASSERT_NE(Tag, nullptr);
	// Tag sits in the protected section of UFixtureChild, which is recorded in flags next to the
	// specifier it was declared with.
	EXPECT_TRUE(Tag->HasAllPropertyFlags(CPF_NativeAccessSpecifierProtected | CPF_Protected | CPF_BlueprintReadOnly));
}

TEST(Registration, BitFieldBoolsFindTheirBitThroughTheSetBitFunction)
{
	UClass* Class = UFixtureObject::StaticClass();
	FBoolProperty* BitA = PropertyOf<FBoolProperty>(Class, TEXT("bBitA"));
	FBoolProperty* BitB = PropertyOf<FBoolProperty>(Class, TEXT("bBitB"));
	ASSERT_NE(BitA, nullptr);
	ASSERT_NE(BitB, nullptr);
	// A bit field is no native bool: it occupies one bit, so reads and writes have to go through a
	// mask.
	EXPECT_FALSE(BitA->IsNativeBool());
	// Both bits lie in the same small storage, so equal masks would make the two properties
	// overwrite each other.
	EXPECT_NE(BitA->ByteMask, BitB->ByteMask);

	UFixtureObject* Object = NewObject<UFixtureObject>();
	// Both bits are cleared first, so the checks do not depend on what construction left in them.
	Object->bBitA = 0;
	Object->bBitB = 0;
	BitB->SetPropertyValue_InContainer(Object, true);
	// Writing bBitB must leave its neighbour alone; the same is tested the other way round when
	// bBitA is cleared below.
	EXPECT_EQ(Object->bBitA, 0);
	EXPECT_EQ(Object->bBitB, 1);
	Object->bBitA = 1;
	EXPECT_TRUE(BitA->GetPropertyValue_InContainer(Object));
	BitA->SetPropertyValue_InContainer(Object, false);
	EXPECT_EQ(Object->bBitA, 0);
	EXPECT_EQ(Object->bBitB, 1);

	FBoolProperty* Flag = PropertyOf<FBoolProperty>(FFixturePoint::StaticStruct(), TEXT("bFlag"));
	ASSERT_NE(Flag, nullptr);
	EXPECT_TRUE(Flag->IsNativeBool());
	// A plain bool has an address of its own, so offsetof works here, which C++ does not allow for
	// a bit field.
	EXPECT_EQ(Flag->GetOffset_ForInternal(), static_cast<int32>(offsetof(FFixturePoint, bFlag)));
}

TEST(Registration, FunctionsHaveTheirFlagsAndParametersWithTheReturnValueLast)
{
	// One row is a function, its complete set of flags and its parameter names joined by commas in
	// the expected order.
	struct FCase
	{
		const TCHAR* Name;
		EFunctionFlags Flags;
		const TCHAR* Parameters;
	} Cases[] = {
		{TEXT("Add"), FUNC_Final | FUNC_Native | FUNC_Static | FUNC_Public | FUNC_BlueprintCallable, TEXT("A,B,ReturnValue")},
		{TEXT("Describe"), FUNC_Final | FUNC_Native | FUNC_Public | FUNC_BlueprintCallable | FUNC_BlueprintPure | FUNC_Const, TEXT("Prefix,bLoud,ReturnValue")},
		{TEXT("Split"), FUNC_Final | FUNC_Native | FUNC_Public | FUNC_HasOutParms | FUNC_BlueprintCallable, TEXT("Input,Left,Right,ReturnValue")},
		{TEXT("Score"), FUNC_Native | FUNC_Event | FUNC_Public | FUNC_BlueprintCallable | FUNC_BlueprintEvent, TEXT("Base,ReturnValue")},
		{TEXT("ReceiveTick"), FUNC_Event | FUNC_Public | FUNC_BlueprintEvent, TEXT("DeltaSeconds")},
		{TEXT("OnPinged"), FUNC_Final | FUNC_Native | FUNC_Public, TEXT("")},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(ToUtf8(Case.Name));
		UFunction* Function = UFixtureObject::StaticClass()->FindFunctionByName(Case.Name);
		ASSERT_NE(Function, nullptr);
		// Compares for equality, so a flag too many fails just as a missing one does. For
		// instance, Score is an event that can be overridden and must not carry FUNC_Final, while
		// Add must.
		EXPECT_EQ(Function->FunctionFlags, Case.Flags);
		EXPECT_EQ(Function->GetOwnerClass(), UFixtureObject::StaticClass());
		TArray<FString> Names;
		// Parameters come before any other property of a function, so the loop ends at the first
		// one without CPF_Parm.
		for (TFieldIterator<FProperty> It(Function); It && It->HasAnyPropertyFlags(CPF_Parm); ++It)
		{
			Names.Add(It->GetName());
		}
		EXPECT_EQ(FString::Join(Names, TEXT(",")), Case.Parameters);
	}
	UFunction* Split = UFixtureObject::StaticClass()->FindFunctionByName(TEXT("Split"));
	FProperty* Left = Split->FindPropertyByName(TEXT("Left"));
	EXPECT_TRUE(Left->HasAnyPropertyFlags(CPF_OutParm));
	// A non-const reference such as Left is an out parameter without the reference flag, because
	// Split is declared without UPARAM(ref).
	EXPECT_FALSE(Left->HasAnyPropertyFlags(CPF_ReferenceParm));
	EXPECT_TRUE(Split->GetReturnProperty()->HasAllPropertyFlags(CPF_Parm | CPF_OutParm | CPF_ReturnParm));
	// Input, Left, Right and the return value make 4, as the return value is counted as a
	// parameter.
	EXPECT_EQ(Split->NumParms, 4);
	UFunction* Collect = UFixtureObject::StaticClass()->FindFunctionByName(TEXT("Collect"));
	// A const array reference carries the out and reference flags together with the const flag, so
	// CPF_OutParm alone does not mean that the function writes to the parameter.
	EXPECT_TRUE(Collect->FindPropertyByName(TEXT("Values"))->HasAllPropertyFlags(CPF_ConstParm | CPF_ReferenceParm | CPF_OutParm));
	UFunction* Describe = UFixtureObject::StaticClass()->FindFunctionByName(TEXT("Describe"));
	EXPECT_TRUE(Describe->FindPropertyByName(TEXT("Prefix"))->HasAnyPropertyFlags(CPF_ConstParm));
	// A const string reference is treated like a value: it keeps the const flag but is not marked
	// as out.
	EXPECT_FALSE(Describe->FindPropertyByName(TEXT("Prefix"))->HasAnyPropertyFlags(CPF_OutParm));
	// Functions are found through the super chain.
	EXPECT_EQ(UFixtureChild::StaticClass()->FindFunctionByName(TEXT("Add")), UFixtureObject::StaticClass()->FindFunctionByName(TEXT("Add")));
	// Add belongs to UFixtureObject, so a search limited to the child class itself finds nothing.
	EXPECT_EQ(UFixtureChild::StaticClass()->FindFunctionByName(TEXT("Add"), EIncludeSuperFlag::ExcludeSuper), nullptr);
}

// A delegate type has no class around it, so its signature is looked up with the package as outer,
// under the delegate's name without the leading F and with a fixed suffix.
TEST(Registration, DelegateSignaturesAreFunctionsOfThePackage)
{
	UPackage* Package = Z_Construct_UPackage__Script_CoreUObjectTests();
	UFunction* Signature = FindObject<UFunction>(Package, TEXT("OnFixturePing__DelegateSignature"));
	ASSERT_NE(Signature, nullptr);
	EXPECT_TRUE(Signature->IsA<UDelegateFunction>());
	EXPECT_EQ(Signature->FunctionFlags, FUNC_MulticastDelegate | FUNC_Public | FUNC_Delegate);
	EXPECT_EQ(Signature->NumParms, 0);
	// No parameters means no parameter memory to allocate for a call.
	EXPECT_EQ(Signature->ParmsSize, 0);
	UFunction* WithValue = FindObject<UFunction>(Package, TEXT("OnFixtureValue__DelegateSignature"));
	ASSERT_NE(WithValue, nullptr);
	EXPECT_EQ(WithValue->NumParms, 1);
	// The name Value comes from the last argument of the delegate declaration, and int32 becomes
	// an integer property.
	EXPECT_NE(CastField<FIntProperty>(WithValue->FindPropertyByName(TEXT("Value"))), nullptr);
}
