/*
 * Tests the pictures used in printing: finding one by key with a default to fall back on, working
 * out a missing side from the proportions, and loading stored pictures from the database into the
 * list. init() builds a new list before each test and registers its address with FuncionesVarias,
 * so the tests and the functions work on the same m_lista. The loading tests create an
 * AplicacionEnServidor, insert rows into ImpresionRutinasImagenes as PNG literals, and then read
 * the list back.
 */
#include "Pruebas.h"

#include <QBuffer>
#include <QFileInfo>
#include <QTemporaryDir>

#include "AplicacionEnServidor.h"
#include "platform/ArchivosPrograma.h"
#include "ui/FuncionesVarias_Imagenes.h"

using namespace Plataforma;

namespace {

// A stored picture of that size as an SQL blob literal.
QString BlobPng(int ancho, int alto)
{
    QImage imagen(ancho, alto, QImage::Format_RGB32);
    imagen.fill(Qt::darkBlue);
    QByteArray bytes;
    // The buffer writes straight into bytes, which must therefore outlive it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    imagen.save(&buffer, "PNG");
    // X'...' is SQL's hexadecimal form for binary data, so the picture fits in the text of the
    // INSERT with no quoting of its own.
    return "X'" + QString::fromLatin1(bytes.toHex()) + "'";
}

} // namespace

class PruebaImagenesImpresion : public QObject {
    Q_OBJECT
    ListaImagenes m_lista;

    static QImage Imagen(int ancho, int alto, Qt::GlobalColor color)
    {
        QImage imagen(ancho, alto, QImage::Format_RGB32);
        imagen.fill(color);
        return imagen;
    }

private Q_SLOTS:
    void init()
    {
        m_lista = FuncionesVarias::ListaImagenesImpresionInicial();
        // The list already holds the two default pictures; this third one has its own size, 10 by
        // 10, so that it can be told from them.
        QVERIFY(m_lista.Add("Imagen__1", Imagen(10, 10, Qt::red), nullptr));
        FuncionesVarias::FijarListaImagenesImpresion(&m_lista);
    }
    // FuncionesVarias holds a pointer to a member of this object, so it is withdrawn before the
    // object is destroyed.
    void cleanupTestCase() { FuncionesVarias::FijarListaImagenesImpresion(nullptr); }

    void daLaImagenPorSuClaveOLaPredeterminada_data()
    {
        QTest::addColumn<QString>("clave");
        QTest::addColumn<QString>("predeterminada");
        QTest::addColumn<bool>("usarPredeterminada");
        QTest::addColumn<bool>("dada");
        QTest::addColumn<QSize>("tamano");
        QTest::addColumn<QString>("mensaje");
        // The size tells which picture came back: 10 by 10 is the one asked for, 384 by 96 the
        // default, and 1 by 1 the caller's own, left untouched.
        QTest::newRow("por su clave") << "Imagen__1" << "Imagen__Default_Termica" << true << true << QSize(10, 10) << "";
        // Keys are compared with their case: "imagen__1" does not find "Imagen__1", and without
        // the default the call fails silently.
        QTest::newRow("otras letras, sin predeterminada")
            << "imagen__1" << "Imagen__Default_Termica" << false << false << QSize(1, 1) << "";
        QTest::newRow("otras letras, con predeterminada")
            << "imagen__1" << "Imagen__Default_Termica" << true << true << QSize(384, 96) << "";
        // When the default is wanted but missing too, the call fails and shows one message naming
        // the default, not the key first asked for.
        QTest::newRow("la predeterminada falta")
            << "Imagen__2" << "Imagen__Default_Otra" << true << false << QSize(1, 1) << "Imagen__Default_Otra";
    }
    void daLaImagenPorSuClaveOLaPredeterminada()
    {
        QFETCH(QString, clave);
        QFETCH(QString, predeterminada);
        QFETCH(bool, usarPredeterminada);
        QFETCH(QString, mensaje);
        QImage imagen = Imagen(1, 1, Qt::green);
        QTEST(FuncionesVarias::ObtenerImagenImpresion(imagen, clave, predeterminada, usarPredeterminada), "dada");
        QTEST(imagen.size(), "tamano");
        const QStringList mostrados = Pruebas::TextosMostrados();
        QCOMPARE(mostrados.size(), mensaje.isEmpty() ? 0 : 1);
        if (!mensaje.isEmpty())
            QVERIFY(mostrados[0].contains(mensaje));
    }

    void completaElLadoQueFalta_data()
    {
        QTest::addColumn<float>("ancho");
        QTest::addColumn<float>("alto");
        QTest::addColumn<float>("anchoFinal");
        QTest::addColumn<float>("altoFinal");
        // The picture is 300 by 150, twice as wide as high, so a width of 70 gives a height of 35,
        // and a height of 70 below gives a width of 140.
        QTest::newRow("ancho dado") << 70.f << 0.f << 70.f << 35.f;
        QTest::newRow("alto dado") << 0.f << 70.f << 140.f << 70.f;
        // With neither side given, the size in pixels is used as it is.
        QTest::newRow("ninguno") << 0.f << 0.f << 300.f << 150.f;
        // Two given sides are kept even when they distort the picture.
        QTest::newRow("los dos") << 50.f << 60.f << 50.f << 60.f;
    }
    void completaElLadoQueFalta()
    {
        QFETCH(float, ancho);
        QFETCH(float, alto);
        // An empty name asks the function to make one up; it comes back as a path in the private
        // temporary folder.
        QString archivo;
        FuncionesVarias::CalcularTamanoImagen(ancho, alto, Imagen(300, 150, Qt::blue), archivo);
        QTEST(ancho, "anchoFinal");
        QTEST(alto, "altoFinal");
        QCOMPARE(QFileInfo(archivo).absolutePath(), CarpetaTemporalPrivada());
        QVERIFY(QFileInfo(archivo).fileName().contains(QRegularExpression("^[A-Z]{8}_\\d{14}\\.jpg$")));
        // The name is handed back but no file may remain there after the call.
        QVERIFY(!QFile::exists(archivo));
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
    }

    void unaImagenSinTamanoNoDaElLadoQueFalta()
    {
        QTemporaryDir carpeta;
        // The file exists but is no picture. Since a name is given, the size is taken from the
        // file and not from the 300 by 150 image, which would have given a height of 35.
        QString archivo = carpeta.filePath("no-es-imagen.jpg");
        QFile texto(archivo);
        QVERIFY(texto.open(QIODevice::WriteOnly));
        texto.write("texto");
        // Closing writes the text to disk before the function reads the file.
        texto.close();
        float ancho = 70, alto = 0;
        FuncionesVarias::CalcularTamanoImagen(ancho, alto, Imagen(300, 150, Qt::blue), archivo);
        QCOMPARE(ancho, 70.f);
        // On failure both sides stay as passed, so the missing one is still 0 and the caller must
        // be ready for that.
        QCOMPARE(alto, 0.f);
        QCOMPARE(Pruebas::TextosMostrados().size(), 1);
        QVERIFY(Pruebas::TextosMostrados()[0].contains("división por cero"));
        QCOMPARE(GanchoMensajes::Mostrados()[0].titulo, QString("Atención"));
        QCOMPARE(GanchoMensajes::Mostrados()[0].icono, vb::vbCritical);
    }

    void cargaLasImagenesDeLaEmpresaYRutina_data()
    {
        QTest::addColumn<QStringList>("previas");
        QTest::addColumn<QStringList>("claves");
        QTest::addColumn<int>("mensajes");
        const QStringList base = {"Imagen__Default_Termica", "Imagen__Default_Cuadrado"};
        // Loading first removes pictures left from before, such as Viejo, but keeps the default
        // one. The old Imagen__1 goes too and is loaded again, as its size of 300 by 150 shows
        // below.
        QTest::newRow("quita las anteriores") << QStringList{"Viejo", "Imagen__Default_Termica", "Imagen__1"}
                                               << QStringList{"Imagen__Default_Termica", "Imagen__1", "Imagen__2"} << 0;
        // A list with a single picture is not cleared, whatever its key.
        QTest::newRow("una sola se queda") << QStringList{"Viejo"} << QStringList{"Viejo", "Imagen__1", "Imagen__2"}
                                           << 0;
        // An empty previas makes the test load twice from the initial list: the second load must
        // add no duplicates and show no message.
        QTest::newRow("dos veces") << QStringList{} << base + QStringList{"Imagen__1", "Imagen__2"} << 0;
    }
    void cargaLasImagenesDeLaEmpresaYRutina()
    {
        QFETCH(QStringList, previas);
        QFETCH(QStringList, claves);
        AplicacionEnServidor s;
        // The third row belongs to routine 6 and must not turn up when routine 5 is loaded.
        s.Sql(QString("INSERT INTO ImpresionRutinasImagenes VALUES ('ZZI', 5, 1, 'Imagen__1', %1), "
                      "('ZZI', 5, 2, 'Imagen__2', %2), ('ZZI', 6, 1, 'Imagen__9', %2)")
                  .arg(BlobPng(300, 150), BlobPng(20, 10)));
        if (!previas.isEmpty()) {
            // The list is emptied by assignment, which keeps its address, so the pointer
            // registered in init() still leads to it.
            m_lista = ListaImagenes();
            for (const QString& clave : previas)
                m_lista.Add(clave, Imagen(1, 1, Qt::red), nullptr);
        } else {
            FuncionesVarias::CargarImagenesRutinaImpresion("ZZI", 5);
        }
        FuncionesVarias::CargarImagenesRutinaImpresion("ZZI", 5);
        QStringList presentes;
        for (int i = 0; i < m_lista.Count(); ++i)
            presentes << m_lista.Key(i);
        QTEST(presentes, "claves");
        QCOMPARE(m_lista.Picture(m_lista.Buscar("Imagen__1")).size(), QSize(300, 150));
        QTEST(int(Pruebas::TextosMostrados().size()), "mensajes");
        // Loading must leave none of its working files, whose names start with the company code,
        // in the temporary folder.
        QVERIFY(QDir(CarpetaTemporalPrivada()).entryList({"ZZI_*"}, QDir::Files).isEmpty());
    }

    void unNombreRepetidoSeDiceYLaPrimeraQueda()
    {
        AplicacionEnServidor s;
        s.Sql(QString("INSERT INTO ImpresionRutinasImagenes VALUES ('ZZI', 5, 1, 'Imagen__1', %1), "
                      "('ZZI', 5, 2, 'Imagen__1', %2), ('ZZI', 5, 3, 'Imagen__3', %2)")
                  .arg(BlobPng(30, 30), BlobPng(40, 40)));
        // The second row repeats a key, which ends the load with one message: two defaults plus
        // the first Imagen__1 make three, and Imagen__3 is never reached.
        FuncionesVarias::CargarImagenesRutinaImpresion("ZZI", 5);
        QCOMPARE(Pruebas::TextosMostrados().size(), 1);
        QVERIFY(Pruebas::TextosMostrados()[0].contains("Imagen__1"));
        QCOMPARE(m_lista.Count(), 3);
        QCOMPARE(m_lista.Picture(m_lista.Buscar("Imagen__1")).size(), QSize(30, 30));
        QCOMPARE(m_lista.Buscar("Imagen__3"), -1);
    }

    void laCarpetaTemporalEsSoloDelUsuario()
    {
        const QFileInfo carpeta(CarpetaTemporalPrivada());
        QVERIFY(carpeta.isDir());
        // Qt also reports the current user's rights in the User bits, so these are masked out.
        // What is left must be exactly the owner's three rights, with none for the group or
        // others.
        QCOMPARE(carpeta.permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
};
ZOLM_PRUEBA(PruebaImagenesImpresion)
#include "tst_ImagenesImpresion.moc"
