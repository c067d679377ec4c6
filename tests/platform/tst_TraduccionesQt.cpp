// Qt's standard dialogs speak Spanish once the program loads Qt's own
// translations (when the system has them installed).
#include "Pruebas.h"

#include <QFileDialog>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTranslator>

#include "platform/TraduccionesQt.h"

namespace {

// Searches nested widgets too, which reaches the buttons inside a button box. The texts keep their
// mnemonic mark, hence "&Guardar" below.
QStringList TextosDeBotones(const QWidget& dialogo)
{
    QStringList textos;
    for (const auto* b : dialogo.findChildren<QPushButton*>())
        textos << b->text();
    return textos;
}

} // namespace

class PruebaTraduccionesQt : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void losDialogosEstandarHablanCastellano()
    {
        if (!Plataforma::CargarTraduccionesQt())
            QSKIP("Qt's Spanish translations are not installed (qt6-translations-l10n)");
        QFileDialog archivo;
        // A native dialog would not show its texts through Qt child widgets, so there would be
        // nothing to look up here.
        archivo.setOptions(QFileDialog::DontUseNativeDialog);
        // Save mode gives the accept button its "&Guardar" text.
        archivo.setAcceptMode(QFileDialog::AcceptSave);
        QCOMPARE(archivo.findChild<QLabel*>("lookInLabel")->text(), QString("Ver en:"));
        QVERIFY2(TextosDeBotones(archivo).contains("&Guardar") && TextosDeBotones(archivo).contains("Cancelar"),
                 qPrintable(TextosDeBotones(archivo).join('|')));
        QPrinter impresora;
        QPrintDialog imprimir(&impresora);
        QVERIFY2(TextosDeBotones(imprimir).contains("Cancelar"), qPrintable(TextosDeBotones(imprimir).join('|')));
    }
    // Runs after each test, also a skipped or failed one.
    void cleanup()
    {
        // The other tests see Qt's texts as they come.
        for (auto* t : qApp->findChildren<QTranslator*>("TraduccionesQt", Qt::FindDirectChildrenOnly)) {
            // The translators are found by object name among the application's direct children.
            // The loop walks a list already built, so deleting one does not disturb it.
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    }
};

ZOLM_PRUEBA(PruebaTraduccionesQt)

#include "tst_TraduccionesQt.moc"
