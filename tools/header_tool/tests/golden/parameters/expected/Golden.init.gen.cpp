// Reflection code written by the header tool from the reflected headers of Golden; changes here are lost when it runs again.

#include "UObject/GeneratedCppIncludes.h"

PRAGMA_DISABLE_DEPRECATION_WARNINGS
static FPackageRegistrationInfo Z_Registration_Info_UPackage__Script_Golden;
UPackage* Z_Construct_UPackage__Script_Golden()
{
	if (!Z_Registration_Info_UPackage__Script_Golden.OuterSingleton)
	{
		static const UECodeGen_Private::FPackageParams PackageParams = {
			.NameUTF8 = "/Script/Golden",
			.SingletonFuncArray = nullptr,
			.NumSingletons = 0,
			.PackageFlags = PKG_CompiledIn,
			.BodyCRC = 0xEC5304DE,
			.DeclarationsCRC = 0x44FE4FE2,
		};
		UECodeGen_Private::ConstructUPackage(Z_Registration_Info_UPackage__Script_Golden.OuterSingleton, PackageParams);
	}
	return Z_Registration_Info_UPackage__Script_Golden.OuterSingleton;
}
static FRegisterCompiledInInfo Z_CompiledInDeferPackage_UPackage__Script_Golden(Z_Construct_UPackage__Script_Golden, TEXT("/Script/Golden"), Z_Registration_Info_UPackage__Script_Golden);
PRAGMA_ENABLE_DEPRECATION_WARNINGS
