#pragma once
// The PC1 stream cipher (Pukall Cipher 1) with a 128-bit key: the keystream
// state of one enciphering or deciphering call. Both directions feed every
// plain byte back into the key bytes before the next byte.

#include <QByteArray>
#include <cstdint>

class Pc1 {
public:
    // Key bytes: the first 16 bytes of the key; shorter keys are padded with 0.
    explicit Pc1(const QByteArray& clave);

    // The byte to XOR with the next plain byte (high XOR low byte of the keystream word).
    std::uint8_t Mascara();
    // Mixes a plain byte into the key bytes.
    void Realimentar(std::uint8_t plano);

private:
    std::uint16_t Mezclar(int i);

    std::uint8_t m_clave[16] = {};
    std::uint16_t m_x[8] = {};
    std::uint16_t m_suma = 0;
    std::uint16_t m_acarreo = 0;
};
