// Reflection code written by the header tool from the reflected headers of Golden; changes here are lost when it runs again.

#include "UObject/GeneratedCppIncludes.h"

// Paired with the enable macro on the last line, so that warnings are silenced for this code
// alone.
PRAGMA_DISABLE_DEPRECATION_WARNINGS
UFunction* Z_Construct_UDelegateFunction_Golden_OnTypeSignal__DelegateSignature();
UFunction* Z_Construct_UDelegateFunction_Golden_OnTypeValues__DelegateSignature();
UFunction* Z_Construct_UDelegateFunction_Golden_TypeFilter__DelegateSignature();
static FPackageRegistrationInfo Z_Registration_Info_UPackage__Script_Golden;
UPackage* Z_Construct_UPackage__Script_Golden()
{
	if (!Z_Registration_Info_UPackage__Script_Golden.OuterSingleton)
	{
		// The casts give the three constructors one common signature, so a single array can hold
		// them. These delegates are declared outside any class, which makes the package their
		// outer.
		static UObject* (*const SingletonFuncArray[])() = {
			(UObject* (*)())Z_Construct_UDelegateFunction_Golden_OnTypeSignal__DelegateSignature,
			(UObject* (*)())Z_Construct_UDelegateFunction_Golden_OnTypeValues__DelegateSignature,
			(UObject* (*)())Z_Construct_UDelegateFunction_Golden_TypeFilter__DelegateSignature,
		};
		static const UECodeGen_Private::FPackageParams PackageParams = {
			.NameUTF8 = "/Script/Golden",
			.SingletonFuncArray = SingletonFuncArray,
			.NumSingletons = UE_ARRAY_COUNT(SingletonFuncArray),
			.PackageFlags = PKG_CompiledIn,
			.BodyCRC = 0xD23C47A2,
			.DeclarationsCRC = 0x9E9A472E,
		};
		// Writes the new package into OuterSingleton, so later calls skip this block.
		UECodeGen_Private::ConstructUPackage(Z_Registration_Info_UPackage__Script_Golden.OuterSingleton, PackageParams);
	}
	return Z_Registration_Info_UPackage__Script_Golden.OuterSingleton;
}
// Runs during static initialization and hands over the constructor function without calling it, so
// the package is built later, when the engine processes its registrations.
static FRegisterCompiledInInfo Z_CompiledInDeferPackage_UPackage__Script_Golden(Z_Construct_UPackage__Script_Golden, TEXT("/Script/Golden"), Z_Registration_Info_UPackage__Script_Golden);
PRAGMA_ENABLE_DEPRECATION_WARNINGS
