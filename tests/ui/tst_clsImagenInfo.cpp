#include "Pruebas.h"

#include <QImage>
#include <QTemporaryDir>

#include "ui/clsImagenInfo.h"

namespace {

QByteArray Bytes(std::initializer_list<std::pair<int, int>> valores, int largo = 64)
{
    QByteArray b(largo, '\0');
    for (auto [posicion, valor] : valores)
        b[posicion] = char(valor);
    return b;
}

QByteArray Png(int tipoColor, int bits)
{
    return Bytes({{0, 137}, {1, 80}, {2, 78}, {3, 71}, {18, 1}, {19, 44}, {22, 0}, {23, 150}, {24, bits},
                  {25, tipoColor}});
}

// SOI, an APP0 segment of 16 bytes, then a start-of-frame with the given code.
QByteArray Jpeg(int codigoCuadro, int relleno = 0)
{
    QByteArray b(relleno, 'x');
    b += QByteArray::fromHex("ffd8");
    b += QByteArray::fromHex("ffe00010") + QByteArray(14, 'J');
    b += QByteArray::fromHex("ff") + char(codigoCuadro) + QByteArray::fromHex("0011080096012c03");
    return b + QByteArray(32, '\0');
}

} // namespace

class PruebaImagenInfo : public QObject {
    Q_OBJECT
    QTemporaryDir m_carpeta;

    QString Guardar(const QByteArray& bytes)
    {
        const QString ruta = m_carpeta.filePath("imagen.bin");
        Pruebas::EscribirArchivo(ruta, bytes);
        return ruta;
    }

private Q_SLOTS:
    void leeLaCabecera_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("ancho");
        QTest::addColumn<int>("alto");
        QTest::addColumn<int>("profundidad");
        QTest::newRow("PNG gris") << Png(0, 16) << 3 << 300 << 150 << 16;
        QTest::newRow("PNG color") << Png(2, 8) << 3 << 300 << 150 << 24;
        QTest::newRow("PNG paleta") << Png(3, 4) << 3 << 300 << 150 << 8;
        QTest::newRow("PNG gris y alfa") << Png(4, 8) << 3 << 300 << 150 << 16;
        QTest::newRow("PNG color y alfa") << Png(6, 8) << 3 << 300 << 150 << 32;
        QTest::newRow("PNG tipo raro") << Png(5, 8) << 0 << 0 << 0 << 0;
        QTest::newRow("GIF") << Bytes({{0, 71}, {1, 73}, {2, 70}, {6, 44}, {7, 1}, {8, 150}, {9, 0}, {10, 247}}) << 1
                             << 300 << 150 << 8;
        QTest::newRow("BMP") << Bytes({{0, 66}, {1, 77}, {18, 44}, {19, 1}, {22, 150}, {23, 0}, {28, 24}}) << 4 << 300
                             << 150 << 24;
        QTest::newRow("JPEG tras un segmento") << Jpeg(0xc0) << 2 << 300 << 150 << 24;
        QTest::newRow("JPEG progresivo") << Jpeg(0xc2) << 2 << 300 << 150 << 24;
        QTest::newRow("JPEG con basura delante") << Jpeg(0xc1, 100) << 2 << 300 << 150 << 24;
        QTest::newRow("JPEG sin cuadro") << Jpeg(0xc4).left(30) << 0 << 0 << 0 << 0;
        QTest::newRow("JPEG pasado el límite") << Jpeg(0xc0, 65530) << 0 << 0 << 0 << 0;
        QTest::newRow("texto") << QByteArray("no es una imagen") << 0 << 0 << 0 << 0;
        QTest::newRow("vacío") << QByteArray() << 0 << 0 << 0 << 0;
    }
    void leeLaCabecera()
    {
        QFETCH(QByteArray, bytes);
        clsImagenInfo info;
        info.ReadImageInfo(Guardar(Png(2, 8)));  // values of an earlier file never stay
        info.ReadImageInfo(Guardar(bytes));
        QTEST(int(info.ImageType()), "tipo");
        QTEST(int(info.Width()), "ancho");
        QTEST(int(info.Height()), "alto");
        QTEST(int(info.Depth()), "profundidad");
    }

    void leeLoQueQtEscribe_data()
    {
        QTest::addColumn<QString>("formato");
        QTest::addColumn<int>("tipo");
        QTest::newRow("png") << "PNG" << 3;
        QTest::newRow("bmp") << "BMP" << 4;
        QTest::newRow("jpeg") << "JPG" << 2;
    }
    void leeLoQueQtEscribe()
    {
        QFETCH(QString, formato);
        QImage imagen(321, 123, QImage::Format_RGB32);
        imagen.fill(Qt::blue);
        const QString ruta = m_carpeta.filePath("qt." + formato.toLower());
        QVERIFY(imagen.save(ruta, qPrintable(formato)));
        clsImagenInfo info;
        info.ReadImageInfo(ruta);
        QTEST(int(info.ImageType()), "tipo");
        QCOMPARE(info.Width(), 321);
        QCOMPARE(info.Height(), 123);
        QVERIFY(info.Depth() >= 24);
    }

    void unArchivoQueNoEstaDaCeros()
    {
        clsImagenInfo info;
        info.ReadImageInfo(m_carpeta.filePath("no-esta.png"));
        QCOMPARE(info.ImageType(), 0);
        QCOMPARE(info.Width(), 0);
    }
};
ZOLM_PRUEBA(PruebaImagenInfo)
#include "tst_clsImagenInfo.moc"
