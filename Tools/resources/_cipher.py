"""The enciphered file format, through libsodium:

    "Dravik" (6 bytes) | nonce (24 bytes) | XChaCha20-Poly1305-IETF ciphertext and tag

with the six sign bytes as additional data, under the 32-byte BLAKE2b hash (crypto_generichash,
no key) of the key text."""

import ctypes
import ctypes.util
import os

SIGN = b"Dravik"
NONCE_BYTES = 24
TAG_BYTES = 16
KEY_BYTES = 32

_sodium = None


def sodium():
    global _sodium
    if _sodium is None:
        name = ctypes.util.find_library("sodium")
        if not name:
            raise RuntimeError("libsodium is not installed (Debian package libsodium23)")
        library = ctypes.CDLL(name)
        if library.sodium_init() < 0:
            raise RuntimeError("libsodium failed to start")
        _sodium = library
    return _sodium


def derive_key(text):
    key = ctypes.create_string_buffer(KEY_BYTES)
    data = text.encode("utf-8")
    sodium().crypto_generichash(
        key, ctypes.c_size_t(KEY_BYTES), data, ctypes.c_ulonglong(len(data)), None, ctypes.c_size_t(0)
    )
    return key.raw


def encipher(plain, key):
    nonce = os.urandom(NONCE_BYTES)
    sealed = ctypes.create_string_buffer(len(plain) + TAG_BYTES)
    sealed_length = ctypes.c_ulonglong(0)
    result = sodium().crypto_aead_xchacha20poly1305_ietf_encrypt(
        sealed, ctypes.byref(sealed_length),
        plain, ctypes.c_ulonglong(len(plain)),
        SIGN, ctypes.c_ulonglong(len(SIGN)),
        None, nonce, key,
    )
    if result != 0:
        raise RuntimeError("enciphering failed")
    return SIGN + nonce + sealed.raw[: sealed_length.value]
