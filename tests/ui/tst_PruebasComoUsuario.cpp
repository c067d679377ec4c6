// The test helpers that play the user and make the server refuse: they must
// show the faults a desktop shows, or the tests written with them prove nothing.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "AplicacionEnServidor.h"
#include "Pruebas.h"
#include "RechazoServidor.h"
#include "Usuario.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "platform/vaSpread.h"
#include "ui/Ventana.h"

namespace {
namespace tst_PruebasComoUsuarioInterno {

// A form with a field that commits on leave, a button, two combos and a grid.
class frmPruebaUsuario : public Ventana {
    Q_OBJECT
public:
    explicit frmPruebaUsuario(QWidget* padre = nullptr) : Ventana(padre, QStringLiteral("Prueba"))
    {
        Opciones.AplicarPermisos = false;
        auto* capa = new QVBoxLayout(this);
        txtImporte = Control<QLineEdit>("txtImporte");
        cboLista = Control<QComboBox>("cboLista");
        cboEditable = Control<QComboBox>("cboEditable");
        grdFilas = Control<vaSpread>("grdFilas");
        cmdGrabar = Control<QPushButton>("cmdGrabar", QStringLiteral("&Grabar"));
        cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));
        for (QWidget* w : std::initializer_list<QWidget*>{txtImporte, cboLista, cboEditable, grdFilas, cmdGrabar, cmdVolver})
            capa->addWidget(w);
        cboLista->addItems({QStringLiteral("Uno"), QStringLiteral("Dos"), QStringLiteral("Tres")});
        cboEditable->setEditable(true);
        cboEditable->addItems({QStringLiteral("ZOL Zolm"), QStringLiteral("RPA Rápido")});
        cboEditable->setEditText(QString());
        grdFilas->SetMaxCols(2);
        grdFilas->SetMaxRows(40);
        for (int f = 1; f <= 40; ++f)
            grdFilas->SetText(1, f, QString::number(f));
        connect(txtImporte, &QLineEdit::editingFinished, this, [this] {
            Confirmado = txtImporte->text();
            if (BombearAlSalir)
                QCoreApplication::processEvents();
        });
        connect(cmdGrabar, &QPushButton::clicked, this, [this] { Grabado = Confirmado; ++Clics; });
        connect(grdFilas, &vaSpread::DblClick, this, [this](int col, int fila) { Doble = {col, fila}; });
        resize(400, 500);
    }
    // The field's leave handler writes members of this class: not while the base hides the window.
    ~frmPruebaUsuario() override { txtImporte->disconnect(this); }

    QLineEdit* txtImporte;
    QComboBox* cboLista;
    QComboBox* cboEditable;
    vaSpread* grdFilas;
    QPushButton* cmdGrabar;
    QPushButton* cmdVolver;
    QString Confirmado;
    QString Grabado;
    int Clics = 0;
    bool BombearAlSalir = false;
    QPoint Doble;
};

} // namespace tst_PruebasComoUsuarioInterno
} // namespace

class PruebaUsuario : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A value typed and the button clicked, or pressed by its letter: the
    // field's leave runs first, as the program's windows leave a field.
    void elCampoSeDejaAntesDelBoton()
    {
        tst_PruebasComoUsuarioInterno::frmPruebaUsuario w;
        QVERIFY(Usuario::Mostrar(&w));
        QVERIFY(Usuario::Escribir(w.txtImporte, "12,5 ñÁ"));
        QCOMPARE(w.txtImporte->text(), QStringLiteral("12,5 ñÁ"));
        QCOMPARE(w.Confirmado, QString());
        QVERIFY(Usuario::Pulsar(w.cmdGrabar));
        QCOMPARE(w.Clics, 1);
        QCOMPARE(w.Grabado, QStringLiteral("12,5 ñÁ"));
        // The button's letter leaves the field as the click does: the field's leave runs first.
        QVERIFY(Usuario::EscribirSobre(w.txtImporte, "7"));
        QVERIFY(Usuario::PulsarConLetra(w.cmdGrabar));
        QCOMPARE(w.Clics, 2);
        QCOMPARE(w.Grabado, QStringLiteral("7"));
        QVERIFY(w.cmdGrabar->hasFocus());
    }

    // Events pumped while the focus leaves, on the press: the release comes
    // before the button saw the press and the click is lost. The helper
    // queues the two as the window system does, so a test sees it.
    void unClicPerdidoSeVe()
    {
        tst_PruebasComoUsuarioInterno::frmPruebaUsuario w;
        w.BombearAlSalir = true;
        QVERIFY(Usuario::Mostrar(&w));
        QVERIFY(Usuario::Escribir(w.txtImporte, "5"));
        QVERIFY(Usuario::Pulsar(w.cmdGrabar));
        QCOMPARE(w.Clics, 0);
        QVERIFY(w.cmdGrabar->isDown());
    }

    void combosYGrilla()
    {
        tst_PruebasComoUsuarioInterno::frmPruebaUsuario w;
        QVERIFY(Usuario::Mostrar(&w));
        QVERIFY(Usuario::Elegir(w.cboLista, QStringLiteral("Tres")));
        QCOMPARE(w.cboLista->currentIndex(), 2);
        QVERIFY(Usuario::Elegir(w.cboLista, QStringLiteral("Uno")));
        QCOMPARE(w.cboLista->currentIndex(), 0);
        QVERIFY(Usuario::Elegir(w.cboEditable, QStringLiteral("RPA Rápido")));
        QCOMPARE(w.cboEditable->currentText(), QStringLiteral("RPA Rápido"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no tiene 'Cuatro'"));
        QVERIFY(!Usuario::Elegir(w.cboLista, QStringLiteral("Cuatro")));

        // A row out of sight is scrolled to before the double click.
        QVERIFY(Usuario::DobleClicCelda(w.grdFilas, 1, 38));
        QCOMPARE(w.Doble, QPoint(1, 38));
        QCOMPARE(w.grdFilas->ActiveRow(), 38);
        QVERIFY(Usuario::EscribirEnCelda(w.grdFilas, 2, 3, QStringLiteral("Añil")));
        QCOMPARE(w.grdFilas->GetText(2, 3), QStringLiteral("Añil"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no está en"));
        QVERIFY(!Usuario::ClicCelda(w.grdFilas, 3, 1));
    }

    // What a user cannot reach is refused, with the reason in the output.
    void loInalcanzableNoSePulsa()
    {
        tst_PruebasComoUsuarioInterno::frmPruebaUsuario w;
        QVERIFY(Usuario::Mostrar(&w));
        w.cmdGrabar->setEnabled(false);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("deshabilitado"));
        QVERIFY(!Usuario::Pulsar(w.cmdGrabar));
        w.cmdGrabar->setEnabled(true);
        w.cmdGrabar->hide();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no está a la vista"));
        QVERIFY(!Usuario::PulsarConLetra(w.cmdGrabar));
        QCOMPARE(w.Clics, 0);
    }

    void cajaDeCierreYMinimizar()
    {
        tst_PruebasComoUsuarioInterno::frmPruebaUsuario w;
        QVERIFY(Usuario::Mostrar(&w));
        QVERIFY(Usuario::Minimizar(&w));
        QVERIFY(w.isMinimized());
        QVERIFY(Usuario::Restaurar(&w));
        QVERIFY(!w.isMinimized());
        QVERIFY(Usuario::CajaDeCierre(&w));
        QVERIFY(!w.isVisible());
    }
};
ZOLM_PRUEBA(PruebaUsuario)

class PruebaRechazoServidor : public QObject {
    Q_OBJECT

    static RespuestaGrabacion Alta(ClsAplicacion& app, const QString& descripcion)
    {
        return RespuestaGrabacion::Grabar(app, Llamada(QStringLiteral("Servicios_PasajerosInt_Ocupaciones_Alta")).Texto(descripcion));
    }

private Q_SLOTS:
    void rechazaYDevuelveElOriginal()
    {
        AplicacionEnServidor a;
        const QString contar = QStringLiteral("SELECT count(*) FROM PasajerosIntOcupaciones WHERE Descripcion LIKE 'Buzo%'");
        {
            RechazoServidor r(QStringLiteral("Servicios_PasajerosInt_Ocupaciones_Alta"), QStringLiteral("Sin derecho"));
            r.Cuando([](const QStringList& argumentos) { return argumentos.value(0) != QLatin1String("Buzo 2"); });
            const RespuestaGrabacion rechazada = Alta(a.app, QStringLiteral("Buzo 1"));
            QVERIFY(!rechazada.Aceptada());
            QCOMPARE(rechazada.Codigo(), 1);
            QCOMPARE(rechazada.Mensaje(), QStringLiteral("Sin derecho"));
            QVERIFY(Alta(a.app, QStringLiteral("Buzo 2")).Aceptada());   // the condition lets it run
            QCOMPARE(r.Llamadas(), 2);
            QCOMPARE(r.Rechazadas(), 1);
            QCOMPARE(r.Argumentos().first(), QStringList{QStringLiteral("Buzo 1")});
        }
        QCOMPARE(a.servidor.ConsultarSql(contar), QStringLiteral("1"));
        QVERIFY(Alta(a.app, QStringLiteral("Buzo 3")).Aceptada());
        // The original's own refusal is back.
        const RespuestaGrabacion repetida = Alta(a.app, QStringLiteral("Buzo 3"));
        QCOMPARE(repetida.Codigo(), 2);
        QCOMPARE(a.servidor.ConsultarSql(contar), QStringLiteral("2"));
    }

    // A driver error undoes every call of the text, the earlier ones too.
    void elErrorDeshaceElLote()
    {
        AplicacionEnServidor a;
        RechazoServidor r(QStringLiteral("Servicios_PasajerosInt_Ocupaciones_Alta"), QStringLiteral("Bloqueado"),
                          RechazoServidor::Forma::Error);
        r.DesdeLaLlamada(2);
        LoteLlamadas lote;
        lote << Llamada(QStringLiteral("Servicios_PasajerosInt_Ocupaciones_Alta")).Texto(QStringLiteral("Buzo A"))
             << Llamada(QStringLiteral("Servicios_PasajerosInt_Ocupaciones_Alta")).Texto(QStringLiteral("Buzo B"));
        QCOMPARE(a.app.EjecutarSQL(lote), -1);
        QVERIFY(a.app.UltimoErrorDriver().contains(QStringLiteral("Bloqueado")));
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{QStringLiteral("Bloqueado")});
        QCOMPARE(a.servidor.ConsultarSql("SELECT count(*) FROM PasajerosIntOcupaciones WHERE Descripcion LIKE 'Buzo%'"),
                 QStringLiteral("0"));
        QCOMPARE(r.Rechazadas(), 1);
    }

    // Another user's change just before the call: the procedure's own check refuses.
    void otroUsuarioAntesDeLaLlamada()
    {
        AplicacionEnServidor a;
        AntesDeLlamada otro(QStringLiteral("Servicios_PasajerosInt_Ocupaciones_Alta"), [&a] {
            QCOMPARE(a.servidor.EjecutarSql("INSERT INTO PasajerosIntOcupaciones (Descripcion) VALUES ('Buzo X')"), QString());
        });
        otro.SoloLaVez(1);
        const RespuestaGrabacion r = Alta(a.app, QStringLiteral("Buzo X"));
        QCOMPARE(r.Codigo(), 2);
        QCOMPARE(otro.Veces(), 1);
        QVERIFY(Alta(a.app, QStringLiteral("Buzo Y")).Aceptada());
        QCOMPARE(otro.Veces(), 2);
    }
};
ZOLM_PRUEBA(PruebaRechazoServidor)

#include "tst_PruebasComoUsuario.moc"
