"""Collects generated lines; indentation is by tabs, as in the engine's sources."""


class CodeWriter:
	def __init__(self):
		self.lines = []
		self.depth = 0

	def line(self, text=''):
		self.lines.append(('\t' * self.depth + text) if text else '')

	def blank(self):
		if self.lines and self.lines[-1] != '':
			self.lines.append('')

	def open(self, text='{'):
		self.line(text)
		self.depth += 1

	def close(self, text='}'):
		self.depth -= 1
		self.line(text)

	def macro(self, name, body_lines):
		"""A multi-line #define with a continuation on every line but the last."""
		self.line(f'#define {name} \\')
		for index, body in enumerate(body_lines):
			suffix = ' \\' if index + 1 < len(body_lines) else ''
			self.line(f'\t{body}{suffix}')
		self.blank()

	def text(self):
		while self.lines and self.lines[-1] == '':
			self.lines.pop()
		return '\n'.join(self.lines) + '\n'
