#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/ScriptContainerOps.h"

#include <type_traits>

class UClass;
class UEnum;
class UFunction;
class UObject;
class UPackage;
class UScriptStruct;
struct FCppClassTypeInfoStatic;
struct FClassFunctionLinkInfo;

// The constant records the generated code feeds the builders with, and the builders. A builder
// builds its type once from the record and keeps it in the cache it is given.
namespace UECodeGen_Private
{
	enum class EPropertyGenFlags : uint8
	{
		None = 0x00,
		Byte = 0x00,
		Int8 = 0x01,
		Int16 = 0x02,
		Int = 0x03,
		Int64 = 0x04,
		UInt16 = 0x05,
		UInt32 = 0x06,
		UInt64 = 0x07,
		Float = 0x09,
		Double = 0x0A,
		Bool = 0x0B,
		SoftClass = 0x0C,
		WeakObject = 0x0D,
		SoftObject = 0x0F,
		Class = 0x10,
		Object = 0x11,
		Name = 0x13,
		Str = 0x14,
		Array = 0x15,
		Map = 0x16,
		Struct = 0x18,
		Delegate = 0x19,
		InlineMulticastDelegate = 0x1A,
		Text = 0x1C,
		Enum = 0x1D,

		// A whole-byte bool rather than a bit-field.
		NativeBool = 0x40,
		// A TObjectPtr rather than a plain pointer.
		ObjectPtr = 0x40,
	};
	UE_DECLARE_FLAG_OPERATORS(EPropertyGenFlags)
	constexpr EPropertyGenFlags PropertyTypeMask = EPropertyGenFlags(0x3F);

	// One record type for every kind; each kind reads the fields it has.
	struct FPropertyParams
	{
		const char* NameUTF8 = nullptr;
		const char* RepNotifyFuncUTF8 = nullptr;
		EPropertyFlags PropertyFlags = CPF_None;
		EPropertyGenFlags Flags = EPropertyGenFlags::None;
		EObjectFlags ObjectFlags = RF_NoFlags;
		uint16 ArrayDim = 1;
		int32 Offset = 0;
		// Bools: the size of the field, the size of its owner, and the set-bit function that shows
		// where in the owner the field lives.
		uint32 ElementSize = 0;
		SIZE_T SizeOfOuter = 0;
		void (*SetBitFunc)(void* Obj) = nullptr;
		UClass* (*ClassFunc)() = nullptr;
		UClass* (*MetaClassFunc)() = nullptr;
		UScriptStruct* (*ScriptStructFunc)() = nullptr;
		UEnum* (*EnumFunc)() = nullptr;
		UFunction* (*SignatureFunctionFunc)() = nullptr;
		const FScriptArrayOps* ArrayOps = nullptr;
		const FScriptMapOps* MapOps = nullptr;
	};

	using FPropertyParamsBase = FPropertyParams;
	using FPropertyParamsBaseWithOffset = FPropertyParams;
	using FGenericPropertyParams = FPropertyParams;
	using FBytePropertyParams = FPropertyParams;
	using FBoolPropertyParams = FPropertyParams;
	using FInt8PropertyParams = FPropertyParams;
	using FInt16PropertyParams = FPropertyParams;
	using FIntPropertyParams = FPropertyParams;
	using FInt64PropertyParams = FPropertyParams;
	using FUInt16PropertyParams = FPropertyParams;
	using FUInt32PropertyParams = FPropertyParams;
	using FUInt64PropertyParams = FPropertyParams;
	using FFloatPropertyParams = FPropertyParams;
	using FDoublePropertyParams = FPropertyParams;
	using FStrPropertyParams = FPropertyParams;
	using FNamePropertyParams = FPropertyParams;
	using FTextPropertyParams = FPropertyParams;
	using FObjectPropertyParams = FPropertyParams;
	using FClassPropertyParams = FPropertyParams;
	using FSoftObjectPropertyParams = FPropertyParams;
	using FSoftClassPropertyParams = FPropertyParams;
	using FWeakObjectPropertyParams = FPropertyParams;
	using FStructPropertyParams = FPropertyParams;
	using FArrayPropertyParams = FPropertyParams;
	using FMapPropertyParams = FPropertyParams;
	using FEnumPropertyParams = FPropertyParams;
	using FDelegatePropertyParams = FPropertyParams;
	using FMulticastDelegatePropertyParams = FPropertyParams;

	// A builder that returns a UClass*, UPackage*, ... seen as one that returns a UObject*, for the records' outer and
	// dependency lists. Calling the builder through a cast pointer of the other type would be undefined.
	template<auto Builder>
	UObject* ObjectBuilder()
	{
		return Builder();
	}

	struct FFunctionParams
	{
		UObject* (*OuterFunc)() = nullptr;
		UFunction* (*SuperFunc)() = nullptr;
		const char* NameUTF8 = nullptr;
		const FPropertyParamsBase* const* PropertyArray = nullptr;
		uint16 NumProperties = 0;
		uint16 StructureSize = 0;
		EObjectFlags ObjectFlags = RF_NoFlags;
		EFunctionFlags FunctionFlags = FUNC_None;
		uint16 RPCId = 0;
		uint16 RPCResponseId = 0;
	};

	struct FClassParams
	{
		UClass* (*ClassNoRegisterFunc)() = nullptr;
		const char* ClassConfigNameUTF8 = nullptr;
		const FCppClassTypeInfoStatic* CppClassInfo = nullptr;
		UObject* (*const* DependencySingletonFuncArray)() = nullptr;
		const FClassFunctionLinkInfo* FunctionLinkArray = nullptr;
		const FPropertyParamsBase* const* PropertyArray = nullptr;
		uint32 NumProperties = 0;
		uint32 NumDependencySingletons = 0;
		uint32 NumFunctions = 0;
		EClassFlags ClassFlags = CLASS_None;
	};

	struct FStructParams
	{
		UObject* (*OuterFunc)() = nullptr;
		UScriptStruct* (*SuperFunc)() = nullptr;
		void* (*StructOpsFunc)() = nullptr;
		const char* NameUTF8 = nullptr;
		const FPropertyParamsBase* const* PropertyArray = nullptr;
		uint16 NumProperties = 0;
		uint16 SizeOf = 0;
		uint8 AlignOf = 0;
		EObjectFlags ObjectFlags = RF_NoFlags;
		EStructFlags StructFlags = STRUCT_NoFlags;
	};

	struct FEnumeratorParam
	{
		const char* NameUTF8;
		int64 Value;
	};

	struct FEnumParams
	{
		UObject* (*OuterFunc)() = nullptr;
		void* DisplayNameFunc = nullptr;
		const char* NameUTF8 = nullptr;
		const char* CppTypeUTF8 = nullptr;
		const FEnumeratorParam* EnumeratorParams = nullptr;
		EObjectFlags ObjectFlags = RF_NoFlags;
		int16 NumEnumerators = 0;
		EEnumFlags EnumFlags = EEnumFlags::None;
		uint8 CppForm = 0;
	};

	struct FPackageParams
	{
		const char* NameUTF8 = nullptr;
		UObject* (*const* SingletonFuncArray)() = nullptr;
		int32 NumSingletons = 0;
		EPackageFlags PackageFlags = PKG_None;
		uint32 BodyCRC = 0;
		uint32 DeclarationsCRC = 0;
	};

	COREUOBJECT_API void ConstructUClass(UClass*& OutClass, const FClassParams& Params);
	COREUOBJECT_API void ConstructUFunction(UFunction** SingletonPtr, const FFunctionParams& Params);
	COREUOBJECT_API void ConstructUScriptStruct(UScriptStruct*& OutStruct, const FStructParams& Params);
	COREUOBJECT_API void ConstructUEnum(UEnum*& OutEnum, const FEnumParams& Params);
	COREUOBJECT_API void ConstructUPackage(UPackage*& OutPackage, const FPackageParams& Params);

	// The generator flag of an enum class's underlying number, for enumerations of other modules.
	template<typename EnumType>
	struct TEnumUnderlyingGenFlags
	{
		using Underlying = std::underlying_type_t<EnumType>;
		static constexpr EPropertyGenFlags Value =
			std::is_same_v<Underlying, uint8> ? EPropertyGenFlags::Byte :
			std::is_same_v<Underlying, int8> ? EPropertyGenFlags::Int8 :
			std::is_same_v<Underlying, uint16> ? EPropertyGenFlags::UInt16 :
			std::is_same_v<Underlying, int16> ? EPropertyGenFlags::Int16 :
			std::is_same_v<Underlying, uint32> ? EPropertyGenFlags::UInt32 :
			std::is_same_v<Underlying, uint64> ? EPropertyGenFlags::UInt64 :
			std::is_same_v<Underlying, int64> ? EPropertyGenFlags::Int64 : EPropertyGenFlags::Int;
	};

	template<typename EnumType>
	struct TIsScopedEnum
	{
		static constexpr bool Value = std::is_enum_v<EnumType> && !std::is_convertible_v<EnumType, int64>;
	};

	template<typename T>
	struct TArrayDim
	{
		static constexpr uint16 Value = static_cast<uint16>(std::extent_v<T> ? std::extent_v<T> : 1);
	};
}
