#pragma once
// Pixel size, colour depth and kind of an image file, read from its header.

#include <QString>
#include <cstdint>

class clsImagenInfo {
public:
    enum Tipo { NoReconocida = 0, GIF = 1, JPEG = 2, PNG = 3, BMP = 4 };

    std::int32_t Width() const { return m_ancho; }
    std::int32_t Height() const { return m_alto; }
    std::uint8_t Depth() const { return m_profundidad; }
    std::int32_t ImageType() const { return m_tipo; }

    // Resets the four values and reads them from the head of the file; an
    // unknown or unreadable file leaves them 0.
    void ReadImageInfo(const QString& sFileName);

private:
    static std::int32_t LeerEntero16(std::uint8_t bajo, std::uint8_t alto) { return alto * 256 + bajo; }
    void LeerJpeg(const unsigned char* b);

    std::int32_t m_ancho = 0;
    std::int32_t m_alto = 0;
    std::uint8_t m_profundidad = 0;
    std::int32_t m_tipo = NoReconocida;
};
