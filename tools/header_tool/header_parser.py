"""Finds the reflection markers of a header and parses the declarations they mark.

The parser reads only what it needs: marked classes, structures, enumerations
and dynamic delegates, the marked members of reflected classes and structures,
and the few unmarked facts the generated code depends on (constructors, the
destructor, and names a class declares itself). Everything else is skipped as
balanced token runs. What it cannot make sense of stops it with
`file:line: error: ...`.
"""

import re

from cpp_lexer import tokenize
from declarations import (ClassDecl, CppType, DelegateDecl, EnumDecl, Enumerator, FunctionDecl, HeaderDecl,
	ParamDecl, PropertyDecl, Specifiers, StructDecl)
from diagnostics import HeaderError

TYPE_MARKERS = {'UCLASS', 'USTRUCT', 'UENUM', 'UINTERFACE', 'UDELEGATE'}
MEMBER_MARKERS = {'UPROPERTY', 'UFUNCTION'}
BODY_MACROS = {'GENERATED_BODY', 'GENERATED_UCLASS_BODY', 'GENERATED_USTRUCT_BODY', 'GENERATED_UINTERFACE_BODY',
	'GENERATED_IINTERFACE_BODY'}
DELEGATE_MACRO = re.compile(
	r'^DECLARE_DYNAMIC_(MULTICAST_)?(SPARSE_)?DELEGATE(_RetVal)?(?:_(One|Two|Three|Four|Five|Six|Seven|Eight|Nine)Params?)?$')
PARAM_COUNTS = {None: 0, 'One': 1, 'Two': 2, 'Three': 3, 'Four': 4, 'Five': 5, 'Six': 6, 'Seven': 7, 'Eight': 8,
	'Nine': 9}
API_MACRO = re.compile(r'^[A-Z][A-Z0-9_]*_API$')
DECLARATION_PREFIXES = {'static', 'virtual', 'inline', 'FORCEINLINE', 'FORCENOINLINE', 'explicit', 'constexpr',
	'friend', 'mutable', 'consteval', 'UE_NODISCARD', '[[nodiscard]]'}
FUNCTION_SUFFIXES = {'const', 'override', 'final', 'noexcept'}
GENERATED_INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^">]+)[">]', re.M)


class Cursor:
	def __init__(self, tokens, path):
		self.tokens = tokens
		self.path = path
		self.i = 0

	def at_end(self):
		return self.i >= len(self.tokens)

	def peek(self, offset=0):
		j = self.i + offset
		return self.tokens[j] if j < len(self.tokens) else None

	def line(self):
		tok = self.peek()
		if tok is not None:
			return tok.line
		return self.tokens[-1].line if self.tokens else 1

	def next(self):
		tok = self.peek()
		if tok is None:
			raise HeaderError(self.path, self.line(), 'unexpected end of file')
		self.i += 1
		return tok

	def fail(self, message, line=None):
		raise HeaderError(self.path, self.line() if line is None else line, message)

	def expect_punct(self, text, what=None):
		tok = self.peek()
		if tok is None or not tok.is_punct(text):
			found = 'end of file' if tok is None else f"'{tok.text}'"
			self.fail(f"expected '{text}'{' ' + what if what else ''}, found {found}")
		return self.next()

	def expect_ident(self, what):
		tok = self.peek()
		if tok is None or tok.kind != 'ident':
			found = 'end of file' if tok is None else f"'{tok.text}'"
			self.fail(f'expected {what}, found {found}')
		return self.next()

	def accept_punct(self, text):
		tok = self.peek()
		if tok is not None and tok.is_punct(text):
			self.i += 1
			return True
		return False

	def accept_ident(self, text):
		tok = self.peek()
		if tok is not None and tok.is_ident(text):
			self.i += 1
			return True
		return False

	def balanced(self, open_text, close_text):
		"""Reads a balanced run starting at `open_text`; returns the tokens inside."""
		start = self.expect_punct(open_text)
		depth = 1
		inner = []
		while True:
			tok = self.peek()
			if tok is None:
				raise HeaderError(self.path, start.line, f"unbalanced '{open_text}'")
			self.i += 1
			if tok.is_punct(open_text):
				depth += 1
			elif tok.is_punct(close_text):
				depth -= 1
				if depth == 0:
					return inner
			inner.append(tok)


def split_top_level(tokens, separator=','):
	"""Splits at separators that are not inside (), [], {} or <>."""
	parts = [[]]
	depth = 0
	for tok in tokens:
		if tok.kind == 'punct':
			if tok.text in '([{<':
				depth += 1
			elif tok.text in ')]}>':
				depth -= 1
			elif tok.text == separator and depth == 0:
				parts.append([])
				continue
		parts[-1].append(tok)
	if parts == [[]]:
		return []
	return parts


def _value_text(tokens):
	text = ''.join(tok.text for tok in tokens)
	if len(tokens) == 1 and tokens[0].kind == 'string':
		literal = tokens[0].text
		return literal[literal.index('"') + 1:-1]
	return text


def parse_specifier_list(tokens, path, line):
	specifiers = Specifiers(line=line)
	for part in split_top_level(tokens):
		if not part:
			raise HeaderError(path, line, 'empty specifier')
		key_tok = part[0]
		if key_tok.kind != 'ident':
			raise HeaderError(path, key_tok.line, f"expected a specifier name, found '{key_tok.text}'")
		key = key_tok.text
		rest = part[1:]
		if not rest:
			specifiers.items.append((key, None))
			continue
		if not rest[0].is_punct('='):
			raise HeaderError(path, key_tok.line, f"expected '=' or ',' after specifier '{key}'")
		value_tokens = rest[1:]
		if not value_tokens:
			raise HeaderError(path, key_tok.line, f"specifier '{key}' has no value")
		if value_tokens[0].is_punct('('):
			if not value_tokens[-1].is_punct(')'):
				raise HeaderError(path, key_tok.line, f"malformed value of specifier '{key}'")
			inner = value_tokens[1:-1]
			if key.lower() == 'meta':
				for meta_part in split_top_level(inner):
					if not meta_part or meta_part[0].kind != 'ident':
						raise HeaderError(path, key_tok.line, 'malformed metadata entry')
					meta_key = meta_part[0].text
					if len(meta_part) == 1:
						specifiers.meta[meta_key] = 'true'
					elif meta_part[1].is_punct('=') and len(meta_part) > 2:
						specifiers.meta[meta_key] = _value_text(meta_part[2:])
					else:
						raise HeaderError(path, key_tok.line, f"malformed metadata entry '{meta_key}'")
				specifiers.items.append((key, None))
			else:
				specifiers.items.append((key, [_value_text(p) for p in split_top_level(inner)]))
			continue
		specifiers.items.append((key, _value_text(value_tokens)))
	return specifiers


def read_specifiers(cursor, marker):
	tok = cursor.peek()
	if tok is None or not tok.is_punct('('):
		cursor.fail(f"expected '(' after {marker}")
	line = tok.line
	inner = cursor.balanced('(', ')')
	return parse_specifier_list(inner, cursor.path, line)


def parse_type(tokens, path, line, what='type'):
	if not tokens:
		raise HeaderError(path, line, f'missing {what}')
	i = 0
	is_const = False
	while i < len(tokens) and tokens[i].kind == 'ident' and tokens[i].text in ('const', 'class', 'struct', 'enum',
			'typename', 'volatile'):
		if tokens[i].text == 'const':
			is_const = True
		i += 1
	name_parts = []
	if i < len(tokens) and tokens[i].is_punct('::'):
		i += 1
	while True:
		if i >= len(tokens) or tokens[i].kind != 'ident':
			raise HeaderError(path, line, f"cannot read {what} '{' '.join(t.text for t in tokens)}'")
		name_parts.append(tokens[i].text)
		i += 1
		if i < len(tokens) and tokens[i].is_punct('::'):
			i += 1
			continue
		break
	result = CppType('::'.join(name_parts))
	if i < len(tokens) and tokens[i].is_punct('<'):
		depth = 0
		j = i
		while j < len(tokens):
			if tokens[j].is_punct('<'):
				depth += 1
			elif tokens[j].is_punct('>'):
				depth -= 1
				if depth == 0:
					break
			j += 1
		if j >= len(tokens):
			raise HeaderError(path, line, f"unbalanced '<' in {what}")
		for arg in split_top_level(tokens[i + 1:j]):
			result.args.append(parse_type(arg, path, line, 'template argument'))
		i = j + 1
	for tok in tokens[i:]:
		if tok.is_ident('const'):
			if result.pointers:
				result.is_const = True
			else:
				is_const = True
		elif tok.is_punct('*'):
			if result.pointers == 0 and is_const:
				result.pointee_const = True
				is_const = False
			result.pointers += 1
		elif tok.is_punct('&'):
			if result.is_reference:
				raise HeaderError(path, line, f'rvalue references cannot be reflected')
			result.is_reference = True
		else:
			raise HeaderError(path, line, f"cannot read {what} '{' '.join(t.text for t in tokens)}'")
	if not result.pointers:
		result.is_const = is_const
	return result


class HeaderParser:
	def __init__(self, path, text, include_path, stem, file_id):
		self.path = path
		self.text = text
		self.header = HeaderDecl(path, include_path, stem, file_id)
		self.cursor = Cursor(tokenize(text, path), path)

	def parse(self):
		cursor = self.cursor
		scopes = []
		while not cursor.at_end():
			tok = cursor.peek()
			if tok.kind == 'ident':
				if tok.text in ('UCLASS', 'USTRUCT', 'UENUM', 'UINTERFACE', 'UDELEGATE') or DELEGATE_MACRO.match(tok.text):
					if any(scope == 'namespace' for scope in scopes):
						cursor.fail(f'{tok.text} inside a namespace cannot be reflected')
					if any(scope != 'extern' for scope in scopes):
						cursor.fail(f'{tok.text} must be at namespace scope')
					self._parse_marked_type()
					continue
				if tok.text in MEMBER_MARKERS or tok.text in BODY_MACROS:
					cursor.fail(f'{tok.text} outside a reflected class or structure')
				if tok.text == 'namespace':
					cursor.next()
					while cursor.peek() is not None and (cursor.peek().kind == 'ident' or cursor.peek().is_punct('::')):
						cursor.next()
					if cursor.peek() is not None and cursor.peek().is_punct('{'):
						cursor.next()
						scopes.append('namespace')
					continue
				if tok.text == 'extern' and cursor.peek(1) is not None and cursor.peek(1).kind == 'string' \
						and cursor.peek(2) is not None and cursor.peek(2).is_punct('{'):
					cursor.i += 3
					scopes.append('extern')
					continue
			if tok.is_punct('{'):
				scopes.append('block')
			elif tok.is_punct('}'):
				if not scopes:
					cursor.fail("unbalanced '}'")
				scopes.pop()
			cursor.next()
		if scopes:
			cursor.fail("unbalanced '{'")
		self._check_generated_include()
		return self.header

	def _check_generated_include(self):
		if not self.header.items:
			return
		expected = f'{self.header.stem}.generated.h'
		includes = [(m.group(1), self.text.count('\n', 0, m.start()) + 1) for m in GENERATED_INCLUDE.finditer(self.text)]
		lines = [line for name, line in includes if name.split('/')[-1] == expected]
		first_item_line = self.header.items[0].line
		if not lines:
			raise HeaderError(self.path, first_item_line, f'reflected types need #include "{expected}"')
		later = [(name, line) for name, line in includes if line > lines[0]]
		if later:
			raise HeaderError(self.path, later[0][1],
				f'#include "{later[0][0]}" after "{expected}"; the generated header must be the last include')
		if lines[0] > first_item_line:
			raise HeaderError(self.path, lines[0], f'"{expected}" must be included before the reflected declarations')

	def _parse_marked_type(self):
		cursor = self.cursor
		marker = cursor.next()
		if marker.text == 'UINTERFACE':
			cursor.fail('UINTERFACE is not supported: interfaces are not reflected by this engine', marker.line)
		if DELEGATE_MACRO.match(marker.text):
			cursor.i -= 1
			self._parse_delegate(None)
			return
		specifiers = read_specifiers(cursor, marker.text)
		if marker.text == 'UCLASS':
			self._parse_class(specifiers, marker.line)
		elif marker.text == 'USTRUCT':
			self._parse_struct(specifiers, marker.line)
		elif marker.text == 'UENUM':
			self._parse_enum(specifiers, marker.line)
		elif marker.text == 'UDELEGATE':
			tok = cursor.peek()
			if tok is None or not DELEGATE_MACRO.match(tok.text):
				cursor.fail('UDELEGATE must be followed by a DECLARE_DYNAMIC_..._DELEGATE declaration')
			self._parse_delegate(specifiers)

	def _skip_api_and_attributes(self):
		cursor = self.cursor
		has_api = False
		while True:
			tok = cursor.peek()
			if tok is not None and tok.kind == 'ident' and API_MACRO.match(tok.text):
				has_api = True
				cursor.next()
				continue
			if tok is not None and tok.is_ident('alignas'):
				cursor.next()
				cursor.balanced('(', ')')
				continue
			return has_api

	def _parse_class(self, specifiers, line):
		cursor = self.cursor
		if not cursor.accept_ident('class'):
			cursor.fail("UCLASS must be followed by a class declaration")
		has_api = self._skip_api_and_attributes()
		name = cursor.expect_ident('the class name').text
		if not re.match(r'^[UA][A-Za-z0-9_]+$', name):
			cursor.fail(f"reflected class '{name}' must be named with the prefix U or A")
		cursor.accept_ident('final')
		super_name = self._parse_bases(name)
		if super_name is None:
			cursor.fail(f"class '{name}' must derive from UObject or another reflected class")
		decl = ClassDecl(name, super_name, specifiers, line, has_api=has_api)
		cursor.expect_punct('{', f"to open class '{name}'")
		self._parse_body(decl, 'private')
		if decl.body_line == 0:
			cursor.fail(f"class '{name}' has no GENERATED_BODY()", line)
		self.header.items.append(decl)

	def _parse_bases(self, name):
		cursor = self.cursor
		if not cursor.accept_punct(':'):
			return None
		bases = []
		while True:
			while cursor.peek() is not None and cursor.peek().kind == 'ident' and cursor.peek().text in (
					'public', 'protected', 'private', 'virtual'):
				cursor.next()
			start = cursor.i
			depth = 0
			while True:
				tok = cursor.peek()
				if tok is None:
					cursor.fail(f"unterminated base list of '{name}'")
				if tok.is_punct('<'):
					depth += 1
				elif tok.is_punct('>'):
					depth -= 1
				elif depth == 0 and (tok.is_punct(',') or tok.is_punct('{')):
					break
				cursor.next()
			base_tokens = cursor.tokens[start:cursor.i]
			if not base_tokens:
				cursor.fail(f"missing base class of '{name}'")
			bases.append(base_tokens)
			if not cursor.accept_punct(','):
				break
		first = bases[0]
		if len(first) != 1 or first[0].kind != 'ident':
			cursor.fail(f"the first base of '{name}' must be a reflected type named plainly", first[0].line)
		return first[0].text

	def _parse_struct(self, specifiers, line):
		cursor = self.cursor
		keyword_tok = cursor.peek()
		if keyword_tok is None or not (keyword_tok.is_ident('struct') or keyword_tok.is_ident('class')):
			cursor.fail('USTRUCT must be followed by a structure declaration')
		cursor.next()
		has_api = self._skip_api_and_attributes()
		name_tok = cursor.expect_ident('the structure name')
		name = name_tok.text
		if not re.match(r'^F[A-Za-z0-9_]+$', name):
			cursor.fail(f"reflected structure '{name}' must be named with the prefix F", name_tok.line)
		cursor.accept_ident('final')
		super_name = None
		if cursor.peek() is not None and cursor.peek().is_punct(':'):
			super_name = self._parse_bases(name)
		decl = StructDecl(name, super_name, specifiers, line, keyword=keyword_tok.text, has_api=has_api)
		cursor.expect_punct('{', f"to open structure '{name}'")
		self._parse_body(decl, 'public' if keyword_tok.text == 'struct' else 'private')
		if decl.body_line == 0 and not decl.no_export:
			cursor.fail(f"structure '{name}' has no GENERATED_BODY()", line)
		self.header.items.append(decl)

	def _parse_body(self, decl, access):
		cursor = self.cursor
		is_class = isinstance(decl, ClassDecl)
		while True:
			tok = cursor.peek()
			if tok is None:
				cursor.fail(f"unterminated body of '{decl.name}'", decl.line)
			if tok.is_punct('}'):
				cursor.next()
				cursor.expect_punct(';', f"after the body of '{decl.name}'")
				return
			if tok.kind == 'ident' and tok.text in ('public', 'protected', 'private') and \
					cursor.peek(1) is not None and cursor.peek(1).is_punct(':'):
				access = tok.text
				cursor.i += 2
				continue
			if tok.kind == 'ident' and tok.text in BODY_MACROS:
				self._read_body_macro(decl, is_class)
				if is_class:
					access = 'public' if tok.text == 'GENERATED_UCLASS_BODY' else 'private'
				continue
			if tok.kind == 'ident' and (tok.text in TYPE_MARKERS or DELEGATE_MACRO.match(tok.text)):
				cursor.fail(f"{tok.text} inside '{decl.name}': nested reflected types are not supported")
			if tok.is_ident('UPROPERTY'):
				cursor.next()
				specifiers = read_specifiers(cursor, 'UPROPERTY')
				statement = self._read_statement()
				decl.properties.append(self._property(statement, specifiers, access, tok.line))
				continue
			if tok.is_ident('UFUNCTION'):
				if not is_class:
					cursor.fail(f"UFUNCTION inside structure '{decl.name}': structures have no reflected functions")
				cursor.next()
				specifiers = read_specifiers(cursor, 'UFUNCTION')
				statement = self._read_statement()
				function = self._function(statement, specifiers, access, tok.line)
				decl.functions.append(function)
				decl.declared_members.add(function.name)
				continue
			statement = self._read_statement()
			if is_class:
				self._note_unmarked(decl, statement)

	def _read_body_macro(self, decl, is_class):
		cursor = self.cursor
		tok = cursor.next()
		if decl.body_line:
			cursor.fail(f"second {tok.text} in '{decl.name}'", tok.line)
		if is_class and tok.text == 'GENERATED_USTRUCT_BODY' or not is_class and tok.text == 'GENERATED_UCLASS_BODY':
			cursor.fail(f"{tok.text} does not belong in '{decl.name}'", tok.line)
		if tok.text in ('GENERATED_UINTERFACE_BODY', 'GENERATED_IINTERFACE_BODY'):
			cursor.fail('interfaces are not supported', tok.line)
		args = cursor.balanced('(', ')')
		if args:
			cursor.fail(f'{tok.text} takes no arguments', tok.line)
		cursor.accept_punct(';')
		decl.body_line = tok.line
		if is_class:
			decl.body_macro = tok.text

	def _read_statement(self):
		"""Reads one member declaration or definition; returns its tokens without the final ';'."""
		cursor = self.cursor
		tokens = []
		start_line = cursor.line()
		while True:
			tok = cursor.peek()
			if tok is None:
				raise HeaderError(cursor.path, start_line, 'unterminated declaration')
			if tok.is_punct(';'):
				cursor.next()
				return tokens
			if tok.is_punct('}'):
				if tokens:
					raise HeaderError(cursor.path, start_line, "expected ';' at the end of the declaration")
				return tokens
			if tok.kind == 'ident' and tokens and (tok.text in MEMBER_MARKERS or tok.text in BODY_MACROS):
				return tokens
			if tok.kind == 'ident' and tok.text in ('public', 'protected', 'private') and not tokens and \
					cursor.peek(1) is not None and cursor.peek(1).is_punct(':'):
				return tokens
			if tok.is_punct('('):
				tokens.append(tok)
				tokens.extend(cursor.balanced('(', ')'))
				tokens.append(_close(tok, ')'))
				continue
			if tok.is_punct('{'):
				is_body = bool(tokens) and (tokens[-1].is_punct(')') or tokens[-1].kind == 'ident' and tokens[-1].text in
					FUNCTION_SUFFIXES)
				tokens.append(tok)
				tokens.extend(cursor.balanced('{', '}'))
				tokens.append(_close(tok, '}'))
				if cursor.accept_punct(';') or is_body:
					return tokens
				continue
			tokens.append(cursor.next())

	def _note_unmarked(self, decl, statement):
		words = _strip_prefixes(statement)
		if len(words) >= 2 and words[0].is_ident(decl.name) and words[1].is_punct('('):
			params = _paren_contents(words, 1)
			text = ' '.join(t.text for t in params)
			if 'FObjectInitializer' in text:
				decl.has_initializer_constructor = True
			elif not params or text == 'void':
				decl.has_default_constructor = True
		if len(words) >= 2 and words[0].is_punct('~') and words[1].is_ident(decl.name):
			decl.has_destructor = True
		for index, tok in enumerate(statement[:-1]):
			if tok.kind == 'ident' and statement[index + 1].is_punct('('):
				decl.declared_members.add(tok.text)

	def _property(self, tokens, specifiers, access, line):
		path = self.path
		if not tokens:
			raise HeaderError(path, line, 'UPROPERTY must be followed by a member declaration')
		line = tokens[0].line
		if any(t.is_ident('static') for t in tokens):
			raise HeaderError(path, line, 'static members cannot be reflected properties')
		tokens = [t for t in tokens if not t.is_ident('mutable')]
		end = len(tokens)
		depth = 0
		bitfield = False
		for index, tok in enumerate(tokens):
			if tok.kind == 'punct':
				if depth == 0 and tok.text in ('=', '{', ':', '['):
					end = index
					bitfield = tok.text == ':'
					break
				elif tok.text in ('(', '<', '['):
					depth += 1
				elif tok.text in (')', '>', ']'):
					depth -= 1
				elif depth == 0 and tok.text == ',':
					raise HeaderError(path, line, 'one UPROPERTY declares one member')
		declarator = tokens[:end]
		if declarator and declarator[-1].is_punct(')'):
			raise HeaderError(path, line, 'UPROPERTY must mark a data member, not a function')
		if len(declarator) < 2 or declarator[-1].kind != 'ident':
			raise HeaderError(path, line, 'cannot read the member declaration after UPROPERTY')
		name = declarator[-1].text
		cpp_type = parse_type(declarator[:-1], path, line, f"type of '{name}'")
		is_static_array = end < len(tokens) and tokens[end].is_punct('[')
		return PropertyDecl(name, cpp_type, specifiers, line, access, bitfield=bitfield, is_static_array=is_static_array)

	def _function(self, tokens, specifiers, access, line):
		path = self.path
		if not tokens:
			raise HeaderError(path, line, 'UFUNCTION must be followed by a function declaration')
		line = tokens[0].line
		open_index = None
		depth = 0
		for index, tok in enumerate(tokens):
			if tok.is_punct('<'):
				depth += 1
			elif tok.is_punct('>'):
				depth -= 1
			elif tok.is_punct('(') and depth == 0 and index > 0 and tokens[index - 1].kind == 'ident' and \
					not tokens[index - 1].text.startswith('UE_DEPRECATED'):
				open_index = index
				break
		if open_index is None:
			raise HeaderError(path, line, 'UFUNCTION must mark a function declaration')
		name = tokens[open_index - 1].text
		head = tokens[:open_index - 1]
		is_static = any(t.is_ident('static') for t in head)
		is_virtual = any(t.is_ident('virtual') for t in head)
		has_api = any(t.kind == 'ident' and API_MACRO.match(t.text) for t in head)
		if any(t.is_ident('friend') or t.is_ident('template') for t in head):
			raise HeaderError(path, line, f"'{name}' cannot be reflected: friend and template functions are not supported")
		head = _strip_prefixes(head)
		if not head:
			raise HeaderError(path, line, f"function '{name}' needs a return type")
		return_type = None
		if not (len(head) == 1 and head[0].is_ident('void')):
			return_type = parse_type(head, path, line, f"return type of '{name}'")
		close_index = _matching(tokens, open_index)
		params = [self._param(part, name, line) for part in split_top_level(tokens[open_index + 1:close_index])]
		if len(params) == 1 and params[0] is None:
			params = []
		if any(p is None for p in params):
			raise HeaderError(path, line, f"cannot read the parameters of '{name}'")
		tail = tokens[close_index + 1:]
		is_const = False
		for tok in tail:
			if tok.is_punct('{') or tok.is_punct('='):
				break
			if tok.is_ident('const'):
				is_const = True
			elif tok.kind == 'ident' and tok.text in FUNCTION_SUFFIXES:
				continue
			else:
				raise HeaderError(path, line, f"unexpected '{tok.text}' after the parameters of '{name}'")
		return FunctionDecl(name, return_type, params, specifiers, line, access, is_static=is_static,
			is_const=is_const, is_virtual=is_virtual, has_api=has_api)

	def _param(self, tokens, function_name, line):
		path = self.path
		if len(tokens) == 1 and tokens[0].is_ident('void'):
			return None
		specifiers = None
		if tokens and tokens[0].is_ident('UPARAM'):
			if len(tokens) < 2 or not tokens[1].is_punct('('):
				raise HeaderError(path, tokens[0].line, "expected '(' after UPARAM")
			close = _matching(tokens, 1)
			specifiers = parse_specifier_list(tokens[2:close], path, tokens[0].line)
			tokens = tokens[close + 1:]
		default = None
		for index, tok in enumerate(tokens):
			if tok.is_punct('='):
				default = ' '.join(t.text for t in tokens[index + 1:])
				tokens = tokens[:index]
				break
		if len(tokens) < 2 or tokens[-1].kind != 'ident' or tokens[-1].text in ('const',):
			raise HeaderError(path, tokens[0].line if tokens else line,
				f"every parameter of '{function_name}' needs a type and a name")
		name = tokens[-1].text
		cpp_type = parse_type(tokens[:-1], path, tokens[0].line, f"type of parameter '{name}'")
		return ParamDecl(name, cpp_type, tokens[0].line, specifiers, default)

	def _parse_enum(self, specifiers, line):
		cursor = self.cursor
		tok = cursor.peek()
		if tok is not None and tok.is_ident('namespace'):
			cursor.next()
			name = cursor.expect_ident('the enumeration namespace').text
			cursor.expect_punct('{')
			if not cursor.accept_ident('enum'):
				cursor.fail(f"namespace '{name}' of a UENUM must hold 'enum Type'")
			inner = cursor.expect_ident("'Type'")
			if inner.text != 'Type':
				cursor.fail(f"the enumeration inside namespace '{name}' must be named 'Type'")
			underlying = self._underlying()
			enumerators = self._enumerators(name)
			cursor.expect_punct('}', f"to close namespace '{name}'")
			cursor.accept_punct(';')
			self.header.items.append(EnumDecl(name, 'Namespaced', underlying, enumerators, specifiers, line))
			return
		if tok is None or not tok.is_ident('enum'):
			cursor.fail('UENUM must be followed by an enumeration')
		cursor.next()
		form = 'Regular'
		if cursor.accept_ident('class') or cursor.accept_ident('struct'):
			form = 'EnumClass'
		name = cursor.expect_ident('the enumeration name').text
		if not name.startswith('E'):
			cursor.fail(f"reflected enumeration '{name}' must be named with the prefix E")
		underlying = self._underlying()
		enumerators = self._enumerators(name)
		self.header.items.append(EnumDecl(name, form, underlying, enumerators, specifiers, line))

	def _underlying(self):
		cursor = self.cursor
		if not cursor.accept_punct(':'):
			return None
		tok = cursor.expect_ident('the underlying type')
		if tok.text not in ('uint8', 'int8', 'uint16', 'int16', 'uint32', 'int32', 'uint64', 'int64'):
			cursor.fail(f"underlying type '{tok.text}' of a reflected enumeration must be a sized integer", tok.line)
		return tok.text

	def _enumerators(self, name):
		cursor = self.cursor
		if not cursor.peek() or not cursor.peek().is_punct('{'):
			cursor.fail(f"enumeration '{name}' needs its enumerators")
		open_line = cursor.line()
		inner = cursor.balanced('{', '}')
		cursor.expect_punct(';', f"after enumeration '{name}'")
		enumerators = []
		for part in split_top_level(inner):
			if not part:
				continue
			if part[0].kind != 'ident':
				raise HeaderError(self.path, part[0].line, f"cannot read an enumerator of '{name}'")
			rest = part[1:]
			# UMETA(...) may stand before or after the value
			cleaned = []
			index = 0
			while index < len(rest):
				if rest[index].is_ident('UMETA'):
					if index + 1 >= len(rest) or not rest[index + 1].is_punct('('):
						raise HeaderError(self.path, rest[index].line, "expected '(' after UMETA")
					index = _matching(rest, index + 1) + 1
					continue
				cleaned.append(rest[index])
				index += 1
			if cleaned and not cleaned[0].is_punct('='):
				raise HeaderError(self.path, part[0].line, f"cannot read enumerator '{part[0].text}' of '{name}'")
			if cleaned and len(cleaned) == 1:
				raise HeaderError(self.path, part[0].line, f"enumerator '{part[0].text}' has no value after '='")
			enumerators.append(Enumerator(part[0].text, part[0].line))
		if not enumerators:
			raise HeaderError(self.path, open_line, f"enumeration '{name}' has no enumerators")
		return enumerators

	def _parse_delegate(self, specifiers):
		cursor = self.cursor
		tok = cursor.next()
		match = DELEGATE_MACRO.match(tok.text)
		multicast, sparse, retval, count_word = match.groups()
		if sparse:
			cursor.fail('sparse dynamic delegates are not supported; use DECLARE_DYNAMIC_MULTICAST_DELEGATE', tok.line)
		if multicast and retval:
			cursor.fail('a multicast delegate cannot return a value', tok.line)
		args = split_top_level(cursor.balanced('(', ')'))
		cursor.accept_punct(';')
		count = PARAM_COUNTS[count_word]
		return_type = None
		if retval:
			if not args:
				cursor.fail(f'{tok.text} needs a return type', tok.line)
			return_type = parse_type(args[0], self.path, tok.line, 'delegate return type')
			args = args[1:]
		if not args or len(args[0]) != 1 or args[0][0].kind != 'ident':
			cursor.fail(f'{tok.text} needs the delegate name first', tok.line)
		name = args[0][0].text
		if not name.startswith('F'):
			cursor.fail(f"delegate type '{name}' must be named with the prefix F", tok.line)
		rest = args[1:]
		if len(rest) != 2 * count:
			cursor.fail(f"{tok.text} expects {count} parameter type and name pairs, found {len(rest)} arguments", tok.line)
		params = []
		for index in range(count):
			type_tokens, name_tokens = rest[2 * index], rest[2 * index + 1]
			if len(name_tokens) != 1 or name_tokens[0].kind != 'ident':
				cursor.fail(f"parameter {index + 1} of delegate '{name}' needs a name", tok.line)
			params.append(ParamDecl(name_tokens[0].text, parse_type(type_tokens, self.path, tok.line,
				f"type of delegate parameter '{name_tokens[0].text}'"), tok.line))
		self.header.items.append(DelegateDecl(name, bool(multicast), params, return_type, tok.line, specifiers))


def _close(tok, text):
	return type(tok)('punct', text, tok.line)


def _matching(tokens, open_index):
	open_text = tokens[open_index].text
	close_text = {'(': ')', '{': '}', '[': ']', '<': '>'}[open_text]
	depth = 0
	for index in range(open_index, len(tokens)):
		if tokens[index].is_punct(open_text):
			depth += 1
		elif tokens[index].is_punct(close_text):
			depth -= 1
			if depth == 0:
				return index
	return len(tokens) - 1


def _paren_contents(tokens, open_index):
	return tokens[open_index + 1:_matching(tokens, open_index)]


def _strip_prefixes(tokens):
	index = 0
	while index < len(tokens):
		tok = tokens[index]
		if tok.kind == 'ident' and (tok.text in DECLARATION_PREFIXES or API_MACRO.match(tok.text)):
			index += 1
			continue
		if tok.kind == 'ident' and tok.text.startswith('UE_DEPRECATED') and index + 1 < len(tokens) and \
				tokens[index + 1].is_punct('('):
			index = _matching(tokens, index + 1) + 1
			continue
		break
	return tokens[index:]


def parse_header(path, text, include_path, stem, file_id):
	return HeaderParser(path, text, include_path, stem, file_id).parse()
