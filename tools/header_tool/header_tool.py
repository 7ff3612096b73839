#!/usr/bin/env python3
"""The reflection code generator.

    header_tool.py --module <Name> --source-root <dir> --output <dir> --headers <list file>
                   [--script-entry-convention owned-copies|const-references]

Reads the module's reflected headers (one path per line in the list file),
and writes `<Stem>.generated.h` and `<Stem>.gen.cpp` for each, plus
`<Name>.init.gen.cpp` with the package of the module. Files whose content
would not change are left alone, so the build does not recompile them.
On a header it cannot understand it prints `file:line: error: ...` and
exits with status 1.
"""

import argparse
import os
import re
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from conventions import CONVENTIONS, convention_for  # noqa: E402
from diagnostics import HeaderError  # noqa: E402
from emit import HeaderModel, write_gen_cpp, write_generated_header, write_package  # noqa: E402
from header_parser import parse_header  # noqa: E402
from property_types import TypeIndex  # noqa: E402

INCLUDE_ROOTS = ('Public', 'Private', 'Classes', 'Tests', '')


def include_path(header, source_root):
	header = os.path.abspath(header)
	for root in INCLUDE_ROOTS:
		base = os.path.abspath(os.path.join(source_root, root))
		if header.startswith(base + os.sep):
			return os.path.relpath(header, base).replace(os.sep, '/')
	return os.path.basename(header)


def file_id(module, relative):
	return 'FID_' + re.sub(r'[^A-Za-z0-9]', '_', f'{module}/{relative}')


def generate(module, source_root, header_paths, convention_name=None):
	"""Returns {output file name: text} for the module's reflected headers."""
	convention = convention_for(module, convention_name)
	header_paths = sorted(header_paths, key=lambda p: (os.path.basename(p), p))
	stems = {}
	headers = []
	for path in header_paths:
		stem = os.path.splitext(os.path.basename(path))[0]
		if stem in stems:
			raise HeaderError(path, 1, f"a second reflected header named '{stem}.h' in {module} (the first is {stems[stem]})")
		stems[stem] = path
		with open(path, encoding='utf-8') as handle:
			text = handle.read()
		relative = include_path(path, source_root)
		headers.append(parse_header(path, text, relative, stem, file_id(module, relative)))
	index = TypeIndex(module, headers)
	outputs = {}
	models = []
	for header in headers:
		model = HeaderModel(header, module, index, convention)
		models.append(model)
		outputs[f'{header.stem}.generated.h'] = write_generated_header(model)
		outputs[f'{header.stem}.gen.cpp'] = write_gen_cpp(model)
	body = zlib.crc32(''.join(outputs[f'{h.stem}.gen.cpp'] for h in headers).encode())
	declarations = zlib.crc32(''.join(outputs[f'{h.stem}.generated.h'] for h in headers).encode())
	outputs[f'{module}.init.gen.cpp'] = write_package(module, models, (body, declarations))
	return outputs


def write_outputs(output_dir, outputs):
	os.makedirs(output_dir, exist_ok=True)
	for name, text in sorted(outputs.items()):
		path = os.path.join(output_dir, name)
		if os.path.exists(path):
			with open(path, encoding='utf-8') as handle:
				if handle.read() == text:
					continue
		temporary = path + '.tmp'
		with open(temporary, 'w', encoding='utf-8', newline='\n') as handle:
			handle.write(text)
		os.replace(temporary, path)


def main(argv):
	parser = argparse.ArgumentParser(description='Writes the reflection code of a module.')
	parser.add_argument('--module', required=True)
	parser.add_argument('--source-root', required=True)
	parser.add_argument('--output', required=True)
	parser.add_argument('--headers', required=True, help='file listing the reflected headers, one per line')
	parser.add_argument('--script-entry-convention', choices=sorted(CONVENTIONS))
	args = parser.parse_args(argv)
	with open(args.headers, encoding='utf-8') as handle:
		header_paths = [line.strip() for line in handle if line.strip()]
	try:
		outputs = generate(args.module, args.source_root, header_paths, args.script_entry_convention)
	except HeaderError as error:
		print(error, file=sys.stderr)
		return 1
	write_outputs(args.output, outputs)
	return 0


if __name__ == '__main__':
	sys.exit(main(sys.argv[1:]))
