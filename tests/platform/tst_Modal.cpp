// A window shown modally, with its own loop as the program runs it: it
// stands over the window it blocks, it ends its show whichever way it ends,
// and minimized it never blocks from out of sight.
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <functional>

#include "ModalReal.h"
#include "Pruebas.h"
#include "Usuario.h"
#include "platform/Modal.h"

namespace {
namespace tst_ModalInterno {

// A dialog with a field and a button that closes it.
struct Dialogo : QDialog {
    explicit Dialogo(const QString& nombre, QWidget* padre = nullptr) : QDialog(padre)
    {
        setObjectName(nombre);
        setWindowTitle(nombre);
        campo = new QLineEdit(this);
        cerrar = new QPushButton(QStringLiteral("&Cerrar"), this);
        auto* capa = new QVBoxLayout(this);
        capa->addWidget(campo);
        capa->addWidget(cerrar);
        connect(cerrar, &QPushButton::clicked, this, &QDialog::reject);
        resize(320, 200);
    }
    QLineEdit* campo;
    QPushButton* cerrar;
};

} // namespace tst_ModalInterno
} // namespace

class PruebaModal : public QObject {
    Q_OBJECT
    using Dialogo = tst_ModalInterno::Dialogo;

    // Shows the window modally with its real loop; once it is on screen with
    // the focus, the user does what is given, then closes it by its close box.
    static void ConUsuario(Dialogo& modal, const std::function<void()>& hace)
    {
        QString falla;
        const bool volvio = ModalReal::Mostrar(&modal, [&] {
            QVERIFY(Usuario::Mostrar(&modal));
            hace();
            if (!QTest::currentTestFailed())
                QVERIFY(Usuario::CajaDeCierre(&modal));
        }, &falla);
        QVERIFY2(volvio, qPrintable(falla));
    }

private Q_SLOTS:
    // Over the window that opened it while it is shown, also when its own
    // parent is another window; as it was when it hides. The window under it
    // takes no click nor key until it ends, then takes both.
    void seMuestraSobreSuAbridor_data()
    {
        QTest::addColumn<bool>("conPadre");
        QTest::addColumn<bool>("gancho");
        QTest::newRow("sin padre") << false << false;
        QTest::newRow("con otro padre") << true << false;
        QTest::newRow("con el gancho de las pruebas") << false << true;
    }
    void seMuestraSobreSuAbridor()
    {
        QFETCH(bool, conPadre);
        QFETCH(bool, gancho);
        Dialogo otro(QStringLiteral("otro"));
        otro.show();
        Dialogo abridor(QStringLiteral("abridor"));
        QVERIFY(Usuario::Mostrar(&abridor));
        Dialogo modal(QStringLiteral("modal"), conPadre ? &otro : nullptr);
        QWindow* antes = nullptr;
        QWindow* durante = nullptr;
        QString bloqueada;
        const auto dentro = [&] {
            durante = modal.windowHandle()->transientParent();
            bloqueada = ModalReal::TomaClicYTecla(&abridor);
            QVERIFY(Usuario::CajaDeCierre(&modal));
        };
        if (gancho) {
            Plataforma::GanchoModal::Guionar(QStringLiteral("modal"), [&](QWidget*) { dentro(); });
            Plataforma::MostrarModal(&modal);
        } else {
            modal.winId();
            antes = modal.windowHandle()->transientParent();
            QString falla;
            QVERIFY2(ModalReal::Mostrar(&modal, dentro, &falla), qPrintable(falla));
            QVERIFY2(!bloqueada.isEmpty(), "the window under the modal one took the user's input");
            QCOMPARE(modal.windowHandle()->transientParent(), antes);
        }
        QCOMPARE(durante, abridor.windowHandle());
        QCOMPARE(ModalReal::TomaClicYTecla(&abridor), QString());
    }

    // Minimized, it takes the window it blocks down with it; that window
    // restored from the task bar brings it back on top, with the focus.
    void minimizadaNoBloqueaDesdeAfuera()
    {
        Dialogo abridor(QStringLiteral("abridor"));
        QVERIFY(Usuario::Mostrar(&abridor));
        Dialogo modal(QStringLiteral("modal"));
        ConUsuario(modal, [&] {
            QVERIFY(Usuario::Minimizar(&modal));
            QTRY_VERIFY2(abridor.isMinimized(), "the window it blocks stays in sight, taking nothing");
            abridor.showNormal();
            QTRY_VERIFY2(!modal.isMinimized(), "the blocking window stays minimized");
            QTRY_COMPARE(QApplication::activeWindow(), &modal);
            QVERIFY(!abridor.isMinimized());
            QVERIFY(!ModalReal::TomaClicYTecla(&abridor).isEmpty());
        });
        QVERIFY(!abridor.isMinimized());
        QCOMPARE(ModalReal::TomaClicYTecla(&abridor), QString());
    }

    // The window system giving the blocked window the focus (a click on it)
    // puts the modal one back on top with the focus.
    void laBloqueadaDevuelveElFoco()
    {
        Dialogo abridor(QStringLiteral("abridor"));
        QVERIFY(Usuario::Mostrar(&abridor));
        Dialogo modal(QStringLiteral("modal"));
        ConUsuario(modal, [&] {
            QApplication::setActiveWindow(&abridor);
            QTRY_COMPARE(QApplication::activeWindow(), &modal);
        });
    }

    // However the window ends, its show returns, once and for good: also a
    // window that hid itself to open another and then closes, and not one
    // that hid itself so, to open another, and shows itself again.
    void laVentanaQueTerminaTerminaSuEspera_data()
    {
        QTest::addColumn<QString>("forma");
        for (const char* forma : {"caja de cierre", "su botón", "Escape", "hide", "done", "destruida",
                                  "oculta mientras abre otra, y se cierra", "oculta mientras abre otra, y vuelve"})
            QTest::newRow(forma) << QString::fromUtf8(forma);
    }
    void laVentanaQueTerminaTerminaSuEspera()
    {
        QFETCH(QString, forma);
        Dialogo abridor(QStringLiteral("abridor"));
        QVERIFY(Usuario::Mostrar(&abridor));
        auto* modal = new Dialogo(QStringLiteral("modal"));
        QPointer<Dialogo> vigilada(modal);
        const int nivel = QThread::currentThread()->loopLevel();
        int nivelDentro = 0;
        bool volvioYSeguia = false;
        QString falla;
        const bool volvio = ModalReal::Mostrar(modal, [&] {
            nivelDentro = QThread::currentThread()->loopLevel();
            QVERIFY(Usuario::Mostrar(modal));
            if (forma == "caja de cierre")
                QVERIFY(Usuario::CajaDeCierre(modal));
            else if (forma == "su botón")
                QVERIFY(Usuario::Pulsar(modal->cerrar));
            else if (forma == "Escape")
                QVERIFY(Usuario::Tecla(QKeySequence(Qt::Key_Escape)));
            else if (forma == "hide")
                modal->hide();
            else if (forma == "done")
                modal->done(QDialog::Accepted);
            else if (forma == "destruida")
                delete modal;
            else {
                // As the first page of the multiple assignment opens the second.
                Plataforma::OcultarSinTerminar(modal);
                Dialogo otra(QStringLiteral("otra"));
                QString fallaOtra;
                QVERIFY2(ModalReal::Mostrar(&otra, [&] { QVERIFY(Usuario::CajaDeCierre(&otra)); }, &fallaOtra),
                         qPrintable(fallaOtra));
                if (forma.endsWith("se cierra")) {
                    modal->close();
                    return;
                }
                modal->show();
                // Still shown modally once control is back in its loop: then closed by its button.
                QTimer::singleShot(0, modal, [&] {
                    volvioYSeguia = modal->isVisible() && QThread::currentThread()->loopLevel() == nivelDentro;
                    modal->cerrar->click();
                });
            }
        }, &falla);
        QVERIFY2(volvio, qPrintable(falla));
        QCOMPARE(nivelDentro, nivel + 1);
        QCOMPARE(QThread::currentThread()->loopLevel(), nivel);
        if (forma.endsWith("vuelve"))
            QVERIFY(volvioYSeguia);
        QCOMPARE(ModalReal::TomaClicYTecla(&abridor), QString());
        delete vigilada.data();
    }
};
ZOLM_PRUEBA(PruebaModal)
#include "tst_Modal.moc"
