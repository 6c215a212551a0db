#!/usr/bin/env python3
"""Fails when the app's executable needs, at start, a library it opens on first use.

    python3 scripts/check_start_libraries.py PROGRAM

Every library an executable lists as needed (its ELF DT_NEEDED entries) is mapped, relocated
and initialised before main, at every start. The app opens OpenSSL's libcrypto on its first
cipher instead (Platform's CryptoLibrary forwards the functions it calls) and libqrencode on its
first QR-code picture (the printer's QRencodeLibrary), and needs no minizip (the zip reader uses
zlib alone), which keeps them off the launch: a module that links OpenSSL::Crypto,
PkgConfig::QRENCODE or PkgConfig::MINIZIP again would bring one back unnoticed, and this check
names it. Reads the file itself; no tool needed.

qtkeychain and QtSvg likewise: only their plugins (qn_keychain_plugin, qn_svg_plugin) link them,
loaded on first use (HeavyModules).
"""
import struct
import sys

# Opened on first use; never needed at start.
ON_FIRST_USE = ('libcrypto.so', 'libqrencode.so', 'libminizip.so', 'libqt6keychain.so', 'libQt6Svg.so')

SHT_DYNAMIC = 6
DT_NULL = 0
DT_NEEDED = 1


def needed_libraries(path):
    with open(path, 'rb') as handle:
        data = handle.read()
    if data[:4] != b'\x7fELF' or data[4] != 2 or data[5] != 1:
        raise ValueError('%s: not a 64-bit little-endian ELF file' % path)
    shoff, = struct.unpack_from('<Q', data, 0x28)
    shentsize, shnum = struct.unpack_from('<HH', data, 0x3a)
    sections = [struct.unpack_from('<IIQQQQIIQQ', data, shoff + i * shentsize) for i in range(shnum)]
    names = []
    for section in sections:
        if section[1] != SHT_DYNAMIC:
            continue
        strings = sections[section[6]]
        string_offset = strings[4]
        for entry in range(section[5] // 16):
            tag, value = struct.unpack_from('<qQ', data, section[4] + entry * 16)
            if tag == DT_NULL:
                break
            if tag == DT_NEEDED:
                start = string_offset + value
                names.append(data[start:data.index(b'\0', start)].decode())
    return names


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip().splitlines()[2].strip())
        return 2
    needed = needed_libraries(sys.argv[1])
    found = [name for name in needed if name.startswith(ON_FIRST_USE)]
    if found:
        print('%s needs at start what it opens on first use: %s' % (sys.argv[1], ', '.join(found)))
        print('link the OpenSSL headers (qn_openssl_headers), not OpenSSL::Crypto; the libqrencode headers'
              ' (qn_qrencode_headers), not PkgConfig::QRENCODE; no PkgConfig::MINIZIP')
        if any(name.startswith('libqt6keychain.so') for name in found):
            print('reach the keyring through HeavyModules::keychain() (qn_keychain_plugin), not qt6keychain')
        if any(name.startswith('libQt6Svg.so') for name in found):
            print('draw SVG through HeavyModules::svg() (qn_svg_plugin), not Qt6::Svg')
        return 1
    print('%s: %d libraries at start, none of them opened on first use' % (sys.argv[1], len(needed)))
    return 0


if __name__ == '__main__':
    sys.exit(main())
