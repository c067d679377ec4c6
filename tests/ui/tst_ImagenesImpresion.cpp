#include "Pruebas.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/CarpetaTemporal.h"
#include "ui/FuncionesVarias_Imagenes.h"

using namespace Plataforma;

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
        Pruebas::LimpiarGanchos();
        m_lista = FuncionesVarias::ListaImagenesImpresionInicial();
        QVERIFY(m_lista.Add("Imagen__1", Imagen(10, 10, Qt::red), nullptr));
        FuncionesVarias::FijarListaImagenesImpresion(&m_lista);
    }
    void cleanupTestCase() { FuncionesVarias::FijarListaImagenesImpresion(nullptr); }

    void daLaImagenPorSuClaveOLaPredeterminada_data()
    {
        QTest::addColumn<QString>("clave");
        QTest::addColumn<QString>("predeterminada");
        QTest::addColumn<bool>("usarPredeterminada");
        QTest::addColumn<bool>("dada");
        QTest::addColumn<QSize>("tamano");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("por su clave") << "Imagen__1" << "Imagen__Default_Termica" << true << true << QSize(10, 10) << "";
        QTest::newRow("otras letras, sin predeterminada")
            << "imagen__1" << "Imagen__Default_Termica" << false << false << QSize(1, 1) << "";
        QTest::newRow("otras letras, con predeterminada")
            << "imagen__1" << "Imagen__Default_Termica" << true << true << QSize(384, 96) << "";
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
        QTest::newRow("ancho dado") << 70.f << 0.f << 70.f << 35.f;
        QTest::newRow("alto dado") << 0.f << 70.f << 140.f << 70.f;
        QTest::newRow("ninguno") << 0.f << 0.f << 300.f << 150.f;
        QTest::newRow("los dos") << 50.f << 60.f << 50.f << 60.f;
    }
    void completaElLadoQueFalta()
    {
        QFETCH(float, ancho);
        QFETCH(float, alto);
        QString archivo;
        FuncionesVarias::CalcularTamanoImagen(ancho, alto, Imagen(300, 150, Qt::blue), archivo);
        QTEST(ancho, "anchoFinal");
        QTEST(alto, "altoFinal");
        QCOMPARE(QFileInfo(archivo).absolutePath(), CarpetaTemporalPrivada());
        QVERIFY(QFileInfo(archivo).fileName().contains(QRegularExpression("^[A-Z]{8}_\\d{14}\\.jpg$")));
        QVERIFY(!QFile::exists(archivo));
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
    }

    void unaImagenSinTamanoNoDaElLadoQueFalta()
    {
        QTemporaryDir carpeta;
        QString archivo = carpeta.filePath("no-es-imagen.jpg");
        QFile texto(archivo);
        QVERIFY(texto.open(QIODevice::WriteOnly));
        texto.write("texto");
        texto.close();
        float ancho = 70, alto = 0;
        FuncionesVarias::CalcularTamanoImagen(ancho, alto, Imagen(300, 150, Qt::blue), archivo);
        QCOMPARE(ancho, 70.f);
        QCOMPARE(alto, 0.f);
        QCOMPARE(Pruebas::TextosMostrados().size(), 1);
        QVERIFY(Pruebas::TextosMostrados()[0].contains("división por cero"));
        QCOMPARE(GanchoMensajes::Mostrados()[0].titulo, QString("Atención"));
        QCOMPARE(GanchoMensajes::Mostrados()[0].icono, vb::vbCritical);
    }

    void laCarpetaTemporalEsSoloDelUsuario()
    {
        const QFileInfo carpeta(CarpetaTemporalPrivada());
        QVERIFY(carpeta.isDir());
        QCOMPARE(carpeta.permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
};
ZOLM_PRUEBA(PruebaImagenesImpresion)
#include "tst_ImagenesImpresion.moc"
