/*
 * Checks the window that serves both as splash screen and as about box: its texts, its timer and
 * the clicks on its labels. The company name is read from an ini file written once, encrypted,
 * into a temporary program folder before the tests begin. The mode has to be set before the window
 * is shown, and the first two tests run once in each mode.
 */
#include "Pruebas.h"

#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include "app/ConfiguracionInstalacion.h"
#include "app/DatosSesion.h"
#include "app/Encrypt.h"
#include "platform/ArchivosPrograma.h"
#include "shell/frmSplash.h"

class PruebaSplash : public QObject {
    Q_OBJECT
    QTemporaryDir m_tmp;

    // Shared rows of the tests that depend on the mode; true is the splash, false the about box.
    static void Modos()
    {
        QTest::addColumn<bool>("splash");
        QTest::newRow("splash") << true;
        QTest::newRow("acerca de") << false;
    }

private Q_SLOTS:
    void initTestCase()
    {
        Plataforma::FijarCarpetaPrograma(m_tmp.path());
        ConfiguracionInstalacion::FijarRuta(m_tmp.filePath("instalacion/Instalacion.ini"));
        // Only the company name is kept: every other label keeps its designed text.
        const QString clave = ConfiguracionInstalacion::Demo().ClaveMarca;
        // The file must lie in the program folder set above, and its name encrypted with the
        // configuration's brand key, for the window to show it in clear.
        QFile ini(m_tmp.filePath("Vardel32.ini"));
        ini.open(QIODevice::WriteOnly);
        ini.write(("[Copyright]\r\nEmpresa=" + Encrypt::Encriptar(clave, "Transportes del Sur") + "\r\n").toLatin1());
    }
    void cleanupTestCase() { Plataforma::FijarCarpetaPrograma(Pruebas::CarpetaDelPrograma()); }

    void textosDeMarcaYModulo_data() { Modos(); }
    void textosDeMarcaYModulo()
    {
        QFETCH(bool, splash);
        frmSplash ventana;
        ventana.SetMostrarComoSplash(splash);
        ventana.show();
        QCOMPARE(ventana.lblModulo->text(), QString("Módulo Gestión de Tráfico"));
        QCOMPARE(ventana.lblVersion->text(), "Versión " + DatosSesion::GetVersion());
        QCOMPARE(ventana.lblEmpresa->text(), QString("Transportes del Sur"));
        QCOMPARE(ventana.lblCopyRight->text(), QString("Todos los derechos reservados."));
        // A child counts as visible only once its window is shown, so this has meaning only after
        // show().
        QCOMPARE(ventana.lblWeb->isVisible(), !splash);
    }

    void elRelojCierraSoloElSplash_data() { Modos(); }
    void elRelojCierraSoloElSplash()
    {
        QFETCH(bool, splash);
        frmSplash ventana;
        ventana.SetMostrarComoSplash(splash);
        ventana.show();
        // The window has decided once the timer has gone off: the spy is told after the window.
        QSignalSpy vencido(ventana.tmrMostrar, &QTimer::timeout);
        // Shortens the wait; the running timer starts over with the new interval.
        ventana.tmrMostrar->setInterval(20);
        QTRY_VERIFY(vencido.count() > 0);
        QCOMPARE(ventana.isVisible(), !splash);
    }

    void clicEnLasEtiquetas_data()
    {
        QTest::addColumn<QString>("etiqueta");
        QTest::addColumn<bool>("cierra");
        QTest::newRow("version no cierra") << "lblVersion" << false;
        QTest::newRow("modulo cierra") << "lblModulo" << true;
        QTest::newRow("empresa cierra") << "lblEmpresa" << true;
    }
    void clicEnLasEtiquetas()
    {
        QFETCH(QString, etiqueta);
        QFETCH(bool, cierra);
        frmSplash ventana;
        ventana.show();
        // The label is found by its object name, and the click is handled before the call returns,
        // so no waiting is needed.
        QTest::mouseClick(ventana.findChild<QLabel*>(etiqueta), Qt::LeftButton);
        QCOMPARE(ventana.isVisible(), !cierra);
    }
};
ZOLM_PRUEBA(PruebaSplash)
#include "tst_Splash.moc"
