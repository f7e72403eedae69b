# Writes modelfields.h beside this script from the model headers: every field of every
# model class in declared order, with whether the class owns it. Run it after a field is
# added to or taken from a model class: python3 tests/core/model/modelfields.py
import os, re, sys
here = os.path.dirname(os.path.abspath(__file__))
headers = ['complex.h','kardonobject.h','netwerk.h','knooppunt.h','takken.h','dwtrafo.h','elementen.h','secundair.h','annotaties.h','gedeeld.h']
base = os.path.join(here, '..', '..', '..', 'src', 'core', 'model') + os.sep
structs = []  # (name, base, fields[(name, owned)])
skip_structs = {'TNetwerk','TNetwerkEigenschappen','TNetwerkInstelling','TKS5InputItem','THoofdkabel','TEigenKarakteristiek','TProfiel'}
for h in headers:
    lines = open(base+h).read().split('\n')
    i = 0
    while i < len(lines):
        m = re.match(r'^struct (\w+)(?: : (\w+))? \{', lines[i])
        if not m or lines[i].rstrip().endswith('};'):
            i += 1; continue
        name, bname = m.group(1), m.group(2)
        fields = []
        depth = 1; j = i+1; section_public = True; comment_block = []
        while j < len(lines):
            l = lines[j]
            s = l.strip()
            if s.startswith('};') and depth == 1 and l.startswith('};'):
                break
            if s in ('private:', 'protected:'):
                section_public = False; j += 1; continue
            if s == 'public:':
                section_public = True; j += 1; continue
            if s.startswith('//'):
                comment_block.append(s); j += 1; continue
            fm = re.match(r'^\s+([\w:<>,\* ]+?)\s*(\*?)\s*(\w+)(\{[^;]*\})?;\s*(//.*)?$', l)
            if section_public and fm and '(' not in l.split('//')[0] and not s.startswith('friend') and not s.startswith('using') and not s.startswith('static'):
                typ = fm.group(1) + fm.group(2)
                fname = fm.group(3)
                com = (fm.group(5) or '') + ' ' + ' '.join(comment_block[-2:] if comment_block else [])
                same = fm.group(5) or ''
                is_ptr = '*' in typ
                owned = False
                if 'Result' in typ: owned = True
                elif 'entries are references' in same or 'entries references' in same: owned = False
                elif 'owned' in same: owned = True
                elif comment_block and any('owned' in c for c in comment_block) and not any('references' in c for c in comment_block): owned = True
                if typ.startswith('std::vector<TGeoSerie>'): owned = True
                fields.append((fname, owned, typ))
            comment_block = [] if not s.startswith('//') else comment_block
            j += 1
        if name not in skip_structs:
            structs.append((name, bname, fields))
        i = j + 1
out = ['// The fields of the network model classes in declared order, for tests that walk all of them:',
       '// each overload hands every field of one class (its base first) to v.Field(field, name, owned),',
       '// owned telling a pointer or list the object owns from a reference. Written by modelfields.py.',
       '#pragma once', '',
       '#include "core/model/annotaties.h"','#include "core/model/complex.h"','#include "core/model/dwtrafo.h"',
       '#include "core/model/elementen.h"','#include "core/model/gedeeld.h"','#include "core/model/knooppunt.h"',
       '#include "core/model/netwerk.h"','#include "core/model/secundair.h"','#include "core/model/takken.h"','',
       'namespace wexa::model_testfields {','']
for name, bname, fields in structs:
    out.append('template <class V>')
    out.append('void ForEachField(%s& x, V& v);' % name)
out.append('')
for name, bname, fields in structs:
    out.append('template <class V>')
    out.append('void ForEachField(%s& x, V& v) {' % name)
    if bname and any(s[0]==bname for s in structs):
        out.append('  ForEachField(static_cast<%s&>(x), v);' % bname)
    for fname, owned, typ in fields:
        out.append('  v.Field(x.%s, "%s", %s);' % (fname, fname, 'true' if owned else 'false'))
    if not fields and not bname:
        out.append('  (void)x;'); out.append('  (void)v;')
    elif not fields:
        out.append('  (void)v;')
    out.append('}')
    out.append('')
out.append('}  // namespace wexa::model_testfields')
open(os.path.join(here, 'modelfields.h'), 'w').write('\n'.join(out)+'\n')
