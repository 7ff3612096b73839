"""Tests of the header tool: golden outputs for small fixture headers, and headers it must refuse.

Set BREVAMIR_UPDATE_GOLDEN=1 to rewrite the golden files from the current output.
"""

import io
import os
import sys
import tempfile
import textwrap
import unittest
from contextlib import redirect_stderr

TOOL_DIR = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, TOOL_DIR)

import header_tool  # noqa: E402
from diagnostics import HeaderError  # noqa: E402

GOLDEN_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'golden')

# case folder: (module name, convention override)
GOLDEN_CASES = {
	'functions': ('Golden', None),
	'parameters': ('Golden', None),
	'types': ('Golden', None),
	'const_references': ('SystemDialogs', None),
}


def generate_case(case, convention=None):
	module, default_convention = GOLDEN_CASES[case]
	root = os.path.join(GOLDEN_DIR, case)
	headers = sorted(os.path.join(root, 'Public', name) for name in os.listdir(os.path.join(root, 'Public')))
	outputs = header_tool.generate(module, root, headers, convention or default_convention)
	# The package checksums change with every output; they are checked for stability, not value.
	return outputs


class GoldenTests(unittest.TestCase):
	def check_case(self, case):
		outputs = generate_case(case)
		expected_dir = os.path.join(GOLDEN_DIR, case, 'expected')
		if os.environ.get('BREVAMIR_UPDATE_GOLDEN'):
			os.makedirs(expected_dir, exist_ok=True)
			for name in os.listdir(expected_dir):
				os.remove(os.path.join(expected_dir, name))
			for name, text in outputs.items():
				with open(os.path.join(expected_dir, name), 'w', encoding='utf-8', newline='\n') as handle:
					handle.write(text)
		self.assertEqual(sorted(outputs), sorted(os.listdir(expected_dir)))
		for name, text in outputs.items():
			with self.subTest(file=name):
				with open(os.path.join(expected_dir, name), encoding='utf-8') as handle:
					self.assertEqual(text, handle.read())

	def test_functions(self):
		self.check_case('functions')

	def test_parameters(self):
		self.check_case('parameters')

	def test_types(self):
		self.check_case('types')

	def test_const_references(self):
		self.check_case('const_references')

	def test_output_is_the_same_from_run_to_run(self):
		self.assertEqual(generate_case('types'), generate_case('types'))

	def test_conventions_differ_only_in_how_inputs_pass_and_outputs_are_marked(self):
		copies = generate_case('const_references', 'owned-copies')['DialogLibrary.gen.cpp']
		references = generate_case('const_references', 'const-references')['DialogLibrary.gen.cpp']
		self.assertIn('UDialogLibrary::Open(FString(Z_Param_Title),FString(Z_Param_Path),EDialogFlags(Z_Param_Flags),'
			'TArray<FString>(Z_Param_Filters),Z_Param_Out_OutFiles,Z_Param_Out_OutObject)', copies)
		self.assertIn('UE::GC::MarkAsReachable(Z_Param_Out_OutObject);', copies)
		self.assertIn('UDialogLibrary::Open(Z_Param_Title,Z_Param_Path,EDialogFlags(Z_Param_Flags),Z_Param_Filters,'
			'Z_Param_Out_OutFiles,Z_Param_Out_OutObject)', references)
		self.assertNotIn('MarkAsReachable', references)
		# Plain enumerations arrive as a byte under both.
		for text in (copies, references):
			self.assertIn('P_GET_PROPERTY(FByteProperty,Z_Param_Flags);', text)

	def test_module_names_choose_the_convention(self):
		for module, marks in (('Quorvane', True), ('FSL', True), ('SystemDialogs', False), ('Engine', True)):
			with self.subTest(module=module):
				root = os.path.join(GOLDEN_DIR, 'const_references')
				outputs = header_tool.generate(module, root, [os.path.join(root, 'Public', 'DialogLibrary.h')])
				self.assertEqual('MarkAsReachable' in outputs['DialogLibrary.gen.cpp'], marks)


GOOD_PROLOGUE = '#pragma once\n#include "CoreMinimal.h"\n#include "Bad.generated.h"\n'

# (case, header text, line of the error, words the message holds)
BAD_HEADERS = [
	('no generated body', GOOD_PROLOGUE + 'UCLASS()\nclass UBad : public UObject\n{\n};\n', 4, "has no GENERATED_BODY"),
	('struct without generated body', GOOD_PROLOGUE + 'USTRUCT()\nstruct FBad\n{\n\tUPROPERTY()\n\tint32 A;\n};\n', 4, "has no GENERATED_BODY"),
	('missing generated include', '#pragma once\nUCLASS()\nclass UBad : public UObject\n{\n\tGENERATED_BODY()\n};\n', 2, '#include "Bad.generated.h"'),
	('include after the generated header', GOOD_PROLOGUE + '#include "Later.h"\nUENUM()\nenum class EBad : uint8 { A };\n', 4, 'must be the last include'),
	('member marker outside a class', GOOD_PROLOGUE + 'UPROPERTY()\nint32 Loose;\n', 4, 'outside a reflected class'),
	('unbalanced specifiers', GOOD_PROLOGUE + 'UCLASS(BlueprintType\nclass UBad : public UObject\n{\n\tGENERATED_BODY()\n};\n', 4, "unbalanced '('"),
	('unknown class specifier', GOOD_PROLOGUE + 'UCLASS(Blueprintabel)\nclass UBad : public UObject\n{\n\tGENERATED_BODY()\n};\n', 4, "unknown class specifier 'Blueprintabel'"),
	('unknown property specifier', GOOD_PROLOGUE + 'UCLASS()\nclass UBad : public UObject\n{\n\tGENERATED_BODY()\n\tUPROPERTY(EditEverywhere)\n\tint32 A;\n};\n', 8, "unknown property specifier 'EditEverywhere'"),
	('int is not reflected', GOOD_PROLOGUE + 'UCLASS()\nclass UBad : public UObject\n{\n\tGENERATED_BODY()\n\tUPROPERTY()\n\tint Count;\n};\n', 9, "use int32"),
	('pointer to a structure', GOOD_PROLOGUE + 'UCLASS()\nclass UBad : public UObject\n{\n\tGENERATED_BODY()\n\tUPROPERTY()\n\tFVector* Where;\n};\n', 9, "'FVector' of property 'Where' is not a reflected object type"),
	('shared pointer', GOOD_PROLOGUE + 'UCLASS()\nclass UBad : public UObject\n{\n\tGENERATED_BODY()\n\tUPROPERTY()\n\tTSharedPtr<FString> Text;\n};\n', 9, 'cannot be reflected'),
	('container in a container', GOOD_PROLOGUE + 'UCLASS()\nclass UBad : public UObject\n{\n\tGENERATED_BODY()\n\tUPROPERTY()\n\tTArray<TArray<int32>> Grid;\n};\n', 9, 'inside a container'),
	('object held by value', GOOD_PROLOGUE + 'UCLASS()\nclass UBad : public UObject\n{\n\tGENERATED_BODY()\n\tUPROPERTY()\n\tUObject Inline;\n};\n', 9, 'must be held by pointer'),
	('plain enumeration held bare', GOOD_PROLOGUE + 'UENUM()\nenum EPlain { A, B };\nUCLASS()\nclass UBad : public UObject\n{\n\tGENERATED_BODY()\n\tUPROPERTY()\n\tEPlain Value;\n};\n', 11, 'TEnumAsByte<EPlain>'),
	('reference member', GOOD_PROLOGUE + 'USTRUCT()\nstruct FBad\n{\n\tGENERATED_BODY()\n\tUPROPERTY()\n\tFString& Text;\n};\n', 9, 'reference member'),
	('overloaded functions', GOOD_PROLOGUE + 'UCLASS()\nclass UBad : public UObject\n{\n\tGENERATED_BODY()\n\tUFUNCTION()\n\tvoid Do();\n\tUFUNCTION()\n\tvoid Do(int32 Value);\n};\n', 11, 'cannot be overloaded'),
	('static native event', GOOD_PROLOGUE + 'UCLASS()\nclass UBad : public UObject\n{\n\tGENERATED_BODY()\n\tUFUNCTION(BlueprintNativeEvent)\n\tstatic void Do();\n};\n', 9, 'cannot be static'),
	('virtual native event', GOOD_PROLOGUE + 'UCLASS()\nclass UBad : public UObject\n{\n\tGENERATED_BODY()\n\tUFUNCTION(BlueprintNativeEvent)\n\tvirtual void Do();\n};\n', 9, 'must not be virtual'),
	('pure function without results', GOOD_PROLOGUE + 'UCLASS()\nclass UBad : public UObject\n{\n\tGENERATED_BODY()\n\tUFUNCTION(BlueprintPure)\n\tvoid Do(int32 Value);\n};\n', 9, 'neither a return value nor an output'),
	('parameter without a name', GOOD_PROLOGUE + 'UCLASS()\nclass UBad : public UObject\n{\n\tGENERATED_BODY()\n\tUFUNCTION()\n\tvoid Do(int32);\n};\n', 9, 'needs a type and a name'),
	('reference return', GOOD_PROLOGUE + 'UCLASS()\nclass UBad : public UObject\n{\n\tGENERATED_BODY()\n\tUFUNCTION()\n\tconst FString& Name() const;\n};\n', 9, 'cannot return a reference'),
	('network function', GOOD_PROLOGUE + 'UCLASS()\nclass UBad : public UObject\n{\n\tGENERATED_BODY()\n\tUFUNCTION(Server, Reliable)\n\tvoid Send();\n};\n', 8, 'does not replicate'),
	('class in a namespace', GOOD_PROLOGUE + 'namespace Game\n{\nUCLASS()\nclass UBad : public UObject\n{\n\tGENERATED_BODY()\n};\n}\n', 6, 'inside a namespace'),
	('class without type letter', GOOD_PROLOGUE + 'UCLASS()\nclass Bad : public UObject\n{\n\tGENERATED_BODY()\n};\n', 5, 'prefix U or A'),
	('class without a base', GOOD_PROLOGUE + 'UCLASS()\nclass UBad\n{\n\tGENERATED_BODY()\n};\n', 6, 'must derive'),
	('structure without the F', GOOD_PROLOGUE + 'USTRUCT()\nstruct Bad\n{\n\tGENERATED_BODY()\n};\n', 5, 'prefix F'),
	('enumeration without enumerators', GOOD_PROLOGUE + 'UENUM()\nenum class EBad : uint8\n{\n};\n', 6, 'has no enumerators'),
	('enumeration of an odd type', GOOD_PROLOGUE + 'UENUM()\nenum class EBad : char\n{\n\tA\n};\n', 5, 'sized integer'),
	('two generated bodies', GOOD_PROLOGUE + 'UCLASS()\nclass UBad : public UObject\n{\n\tGENERATED_BODY()\n\tGENERATED_BODY()\n};\n', 8, 'second GENERATED_BODY'),
	('interfaces', GOOD_PROLOGUE + 'UINTERFACE()\nclass UBadInterface : public UInterface\n{\n\tGENERATED_BODY()\n};\n', 4, 'UINTERFACE is not supported'),
	('sparse delegate', GOOD_PROLOGUE + 'DECLARE_DYNAMIC_MULTICAST_SPARSE_DELEGATE(FOnBad, UBad, OnBad);\n', 4, 'sparse dynamic delegates'),
	('delegate parameters miscounted', GOOD_PROLOGUE + 'DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnBad, int32, Value);\n', 4, 'expects 2 parameter'),
	('nested reflected type', GOOD_PROLOGUE + 'UCLASS()\nclass UBad : public UObject\n{\n\tGENERATED_BODY()\n\tUENUM()\n\tenum class EInner : uint8 { A };\n};\n', 8, 'nested reflected types'),
	('unterminated comment', GOOD_PROLOGUE + '/* open\nUCLASS()\n', 4, 'unterminated comment'),
	('unterminated class', GOOD_PROLOGUE + 'UCLASS()\nclass UBad : public UObject\n{\n\tGENERATED_BODY()\n', 4, "unterminated body"),
]


class BadHeaderTests(unittest.TestCase):
	def test_bad_headers_stop_with_the_place_and_the_fault(self):
		with tempfile.TemporaryDirectory() as root:
			path = os.path.join(root, 'Bad.h')
			for case, text, line, words in BAD_HEADERS:
				with self.subTest(case=case):
					with open(path, 'w', encoding='utf-8') as handle:
						handle.write(text)
					with self.assertRaises(HeaderError) as caught:
						header_tool.generate('Golden', root, [path])
					message = str(caught.exception)
					self.assertTrue(message.startswith(f'{path}:{line}: error: '), message)
					self.assertIn(words, message)

	def test_two_headers_of_one_name_are_refused(self):
		with tempfile.TemporaryDirectory() as root:
			paths = []
			for folder in ('A', 'B'):
				os.makedirs(os.path.join(root, folder))
				path = os.path.join(root, folder, 'Same.h')
				with open(path, 'w', encoding='utf-8') as handle:
					handle.write('#include "Same.generated.h"\nUENUM()\nenum class ESame : uint8 { A };\n')
				paths.append(path)
			with self.assertRaises(HeaderError) as caught:
				header_tool.generate('Golden', root, paths)
			self.assertIn("a second reflected header named 'Same.h'", str(caught.exception))

	def test_the_command_line_reports_errors_and_writes_nothing(self):
		with tempfile.TemporaryDirectory() as root:
			header = os.path.join(root, 'Bad.h')
			with open(header, 'w', encoding='utf-8') as handle:
				handle.write(BAD_HEADERS[0][1])
			listing = os.path.join(root, 'headers.txt')
			with open(listing, 'w', encoding='utf-8') as handle:
				handle.write(header + '\n')
			output = os.path.join(root, 'out')
			errors = io.StringIO()
			with redirect_stderr(errors):
				status = header_tool.main(['--module', 'Golden', '--source-root', root, '--output', output, '--headers', listing])
			self.assertEqual(status, 1)
			self.assertIn(f'{header}:4: error:', errors.getvalue())
			self.assertFalse(os.path.exists(output))


class AcceptedHeaderTests(unittest.TestCase):
	"""What engine headers write and the tool must take without complaint."""

	def generate(self, body):
		with tempfile.TemporaryDirectory() as root:
			path = os.path.join(root, 'Fine.h')
			with open(path, 'w', encoding='utf-8') as handle:
				handle.write('#pragma once\n#include "CoreMinimal.h"\n#include "Fine.generated.h"\n' + textwrap.dedent(body))
			return header_tool.generate('Engine', root, [path])

	def test_engine_style_declarations(self):
		outputs = self.generate('''
			#if WITH_EDITOR
			UCLASS()
			class UEditorOnly : public UObject { GENERATED_BODY() };
			#endif
			UCLASS(config=Game, defaultconfig, meta=(DisplayName="Settings", SomethingNew), Within=LocalPlayer)
			class ENGINE_API UFineSettings : public UDeveloperSettings, public FTickableGameObject
			{
				GENERATED_BODY()
			public:
				UFineSettings();
				template<class T> T* Typed() const { return nullptr; }
				DECLARE_MULTICAST_DELEGATE_OneParam(FOnNative, int32);
				FOnNative OnNative;
				struct FInner { int32 A = 0; };
				enum class EInner : uint8 { A, B };
				UPROPERTY(EditAnywhere, Config, Category = "Input|Analog", meta = (ClampMin = "0.0", ToolTip = "The curve, (with) commas"))
				FRuntimeFloatCurve AnalogInputCurve;
				UFUNCTION(BlueprintCallable, meta = (WorldContext = "WorldContextObject", DefaultToSelf = "Target"))
				static void Helper(const UObject* WorldContextObject, UPARAM(DisplayName = "Who") AActor* Target, const TArray<TEnumAsByte<EObjectTypeQuery>>& ObjectTypes);
				virtual void Tick(float DeltaTime) override { Counter += 1; }
			private:
				int32 Counter = 0;
			};
			''')
		header = outputs['Fine.generated.h']
		source = outputs['Fine.gen.cpp']
		self.assertNotIn('EditorOnly', source)
		self.assertIn('DEFINE_DEFAULT_CONSTRUCTOR_CALL(UFineSettings)', header)
		self.assertIn('DECLARE_WITHIN(ULocalPlayer)', header)
		self.assertIn('static const TCHAR* StaticConfigName() { return TEXT("Game"); }', header)
		self.assertIn('CLASS_DefaultConfig | CLASS_Config | CLASS_RequiredAPI', source)
		self.assertIn('Z_Construct_UScriptStruct_FRuntimeFloatCurve', source)
		self.assertIn('.EnumFunc = StaticEnum<EObjectTypeQuery>', source)
		self.assertIn('UClass* Z_Construct_UClass_UDeveloperSettings();', source)


if __name__ == '__main__':
	unittest.main()
