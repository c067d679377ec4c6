// The reservation cap and time of a model and of a service: how a record
// loads into kinds and bounds, the unit rule, the order of the checks, what
// a save sends and keeps, and what a refused save leaves.

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>

#include "../planning/PlanificacionDePrueba.h"
#include "platform/RelojSistema.h"
#include "services/creacion/frmServiciosTopeReservas.h"

namespace {

struct VentanaTope {
    frmServiciosTopeReservas w;
    VentanaTope(const QString& llamada, const QString& empresa, const QString& servicio, const QString& hora,
         const QString& plano, const QString& fecha = QString())
    {
        w.Fijar("Llamada", llamada).Fijar("Empresa", empresa).Fijar("Servicio", servicio);
        if (!fecha.isEmpty())
            w.Fijar("FechaServicio", fecha);
        w.Fijar("HoraServicio", hora).Fijar("Plano", plano);
        w.Design();
        Activar(&w);
    }
    void Unidad(CuadroCombo* c, const QString& codigo)
    {
        for (int i = 0; i < c->count(); ++i)
            if (c->itemText(i).startsWith(codigo + ' '))
                c->setCurrentIndex(i);
    }
};

} // namespace

class PruebaTopeReservas : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void lasCotasDeLaUnidad_data()
    {
        QTest::addColumn<double>("valor");
        QTest::addColumn<QString>("de");
        QTest::addColumn<QString>("a");
        QTest::addColumn<double>("cota");
        QTest::newRow("48 horas en días") << 48.0 << "H" << "D" << 2.0;
        QTest::newRow("2 días en minutos") << 2.0 << "D" << "M" << 2880.0;
        QTest::newRow("2 días en horas") << 2.0 << "D" << "H" << 48.0;
        QTest::newRow("90 minutos en horas") << 90.0 << "M" << "H" << 1.5;
        QTest::newRow("2880 minutos en días") << 2880.0 << "M" << "D" << 2.0;
        QTest::newRow("la misma") << 48.0 << "H" << "H" << 48.0;
        QTest::newRow("sin unidad") << 48.0 << "H" << "" << -1.0;
    }
    void lasCotasDeLaUnidad()
    {
        QFETCH(double, valor);
        QFETCH(QString, de);
        QFETCH(QString, a);
        QFETCH(double, cota);
        const auto c = frmServiciosTopeReservas::Cota(valor, de.isEmpty() ? QChar() : de.at(0), a.isEmpty() ? QChar() : a.at(0));
        QCOMPARE(c.value_or(-1.0), cota);
    }

    // Changing the unit bounds the time box by the company's longest time; a time beyond it goes to 0.
    void cambiarLaUnidadAcotaElTiempo()
    {
        PlanificacionDePrueba p;
        VentanaTope t("M", "ZOL", "2001", "19:00", "1");   // ZOL: 48 hours; the model keeps 24 hours
        QCOMPARE(t.w.cmbTipo->currentText(), QString("H Horas"));
        QCOMPARE(t.w.numTiempo->Maximo(), 48.0);
        QCOMPARE(t.w.numTiempo->Valor(), 24.0);
        t.Unidad(t.w.cmbTipo, "D");
        QCOMPARE(t.w.numTiempo->Maximo(), 2.0);
        QCOMPARE(t.w.numTiempo->Valor(), 0.0);
        t.w.numTiempo->SetValor(2);
        t.Unidad(t.w.cmbTipo, "M");
        QCOMPARE(t.w.numTiempo->Maximo(), 2880.0);
        QCOMPARE(t.w.numTiempo->Valor(), 2.0);
        QVERIFY(!t.w.numTiempo->DentroDelRango("2881"));
        QVERIFY(t.w.numTiempo->DentroDelRango("2880"));
        // Seats: from minus to plus the seat map's 60.
        QVERIFY(t.w.numCantidad->DentroDelRango("-60"));
        QVERIFY(!t.w.numCantidad->DentroDelRango("61"));

        VentanaTope r("M", "RPA", "6002", "09:00", "1");   // RPA: 2 days, en route in hours
        QCOMPARE(r.w.numTiempo->Maximo(), 2.0);
        QCOMPARE(r.w.numTiempoRuta->Maximo(), 2.0);
        r.Unidad(r.w.cmbTipo, "M");
        QCOMPARE(r.w.numTiempo->Maximo(), 2880.0);
    }

    // A model without a record: both caps by quantity, no annulment; a time and a quantity are enough.
    void unModeloSinTopeSeGrabaConTiempoYCantidad()
    {
        PlanificacionDePrueba p;
        VentanaTope t("M", "RPA", "6002", "09:00", "1");
        QVERIFY(t.w.chkTipoTope[0]->isChecked());
        QVERIFY(t.w.chkTipoTopeRuta[0]->isChecked());
        QVERIFY(t.w.numCantidad->isEnabled());
        QVERIFY(!t.w.numPorcentaje->isEnabled());
        QVERIFY(t.w.chkAnulado->isHidden());
        QVERIFY(t.w.txtHora->isVisibleTo(&t.w));
        QVERIFY(!t.w.txtFecha->isVisibleTo(&t.w));
        QCOMPARE(t.w.txtServicio->text(), QString("6002"));
        t.w.numTiempo->SetValor(1);
        t.w.numCantidad->SetValor(-46);
        t.w.numLimite->SetValor(30);
        p.odbc.Textos.clear();
        Pruebas::LimpiarGanchos();
        t.w.cmdAceptar->click();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList());
        QVERIFY(!t.w.isVisible());
        const auto grabar = p.Llamadas("Modelos_Tope_Reservas_ABM2");
        QCOMPARE(grabar.size(), 1);
        QCOMPARE(grabar.first().argumentos, (QStringList{"RPA", "6002", "09:00", "1", "1", "D", "-46", "0", "30", "0",
                                                          "SUPERV", "0", "0", "H", "0", "0"}));
        QCOMPARE(p.Valor("SELECT Tiempo || TipoTiempo || Cantidad || '/' || Limite FROM TopesReservas "
                         "WHERE Empresa = 'RPA' AND Modelo = '6002'"),
                 QString("1D-46/30"));
    }

    // The checks, in their order; each stops the save.
    void losChequeosEnOrden_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<double>("cantidad");
        QTest::addColumn<double>("tiempo");
        QTest::addColumn<QString>("tipoRuta");
        QTest::addColumn<double>("cantidadRuta");
        QTest::addColumn<double>("tiempoRuta");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("tiempo en ruta sin cantidad") << "C" << 5.0 << 1.0 << "C" << 0.0 << 10.0
                                                    << " Debe indicar una Cantidad de Tope en Ruta";
        QTest::newRow("tiempo en ruta sin porcentaje") << "C" << 5.0 << 1.0 << "P" << 0.0 << 10.0
                                                      << " Debe indicar un porcentaje de Tope en Ruta";
        QTest::newRow("sin cantidad") << "C" << 0.0 << 1.0 << "C" << 0.0 << 0.0 << " Debe indicar una Cantidad de Tope";
        QTest::newRow("sin porcentaje") << "P" << 0.0 << 1.0 << "C" << 0.0 << 0.0 << " Debe indicar un porcentaje de Tope";
        QTest::newRow("sin tiempo") << "C" << 5.0 << 0.0 << "C" << 0.0 << 0.0 << " Debe indicar Tiempo de Reserva";
        QTest::newRow("en ruta sin su tiempo") << "C" << 0.0 << 0.0 << "C" << 3.0 << 0.0
                                               << " Debe indicar Tiempo de Reserva en Ruta";
        QTest::newRow("sólo en ruta") << "C" << 0.0 << 0.0 << "P" << 12.5 << 2.0 << "";
        QTest::newRow("el general") << "P" << 33.0 << 2.0 << "C" << 0.0 << 0.0 << "";
    }
    void losChequeosEnOrden()
    {
        QFETCH(QString, tipo);
        QFETCH(double, cantidad);
        QFETCH(double, tiempo);
        QFETCH(QString, tipoRuta);
        QFETCH(double, cantidadRuta);
        QFETCH(double, tiempoRuta);
        QFETCH(QString, mensaje);
        PlanificacionDePrueba p;
        VentanaTope t("M", "RPA", "6002", "09:00", "1");
        t.w.chkTipoTope[tipo == "C" ? 0 : 1]->click();
        t.w.chkTipoTopeRuta[tipoRuta == "C" ? 0 : 1]->click();
        if (tipo == "C")
            t.w.numCantidad->SetValor(qint32(cantidad));
        else
            t.w.numPorcentaje->SetValor(cantidad);
        if (tipoRuta == "C")
            t.w.numCantidadRuta->SetValor(qint32(cantidadRuta));
        else
            t.w.numPorcentajeRuta->SetValor(cantidadRuta);
        t.w.numTiempo->SetValor(tiempo);
        t.w.numTiempoRuta->SetValor(tiempoRuta);
        Pruebas::LimpiarGanchos();
        p.odbc.Textos.clear();
        t.w.cmdAceptar->click();
        QCOMPARE(Pruebas::TextosMostrados(), mensaje.isEmpty() ? QStringList() : QStringList{mensaje});
        QCOMPARE(p.Llamadas("Modelos_Tope_Reservas_ABM2").size(), mensaje.isEmpty() ? 1 : 0);
        QCOMPARE(t.w.isVisible(), !mensaje.isEmpty());
        if (!mensaje.isEmpty()) {
            const auto& box = Plataforma::GanchoMensajes::Mostrados().first();
            QCOMPARE(box.icono, 0);
            QCOMPARE(box.titulo, Plataforma::TituloAplicacion());
        }
    }

    // A stored record loads its kinds; an annulled one opens disabled, and clearing it sends only the kind's value.
    void unTopeGuardadoYSuAnulacion()
    {
        PlanificacionDePrueba p;
        VentanaTope z("M", "ZOL", "2001", "19:00", "1");
        QVERIFY(z.w.chkTipoTope[0]->isChecked());
        QCOMPARE(z.w.numCantidad->Valor(), 10);
        QVERIFY(z.w.chkTipoTopeRuta[1]->isChecked());
        QCOMPARE(z.w.numPorcentajeRuta->Valor(), 15.0);
        QVERIFY(z.w.chkAnulado->isVisibleTo(&z.w));
        QVERIFY(!z.w.chkAnulado->isChecked());
        QCOMPARE(z.w.txtUsuario->text(), QString("SUPERV"));

        VentanaTope t("M", "RPA", "6001", "08:00", "1");
        QVERIFY(t.w.chkAnulado->isChecked());
        QVERIFY(t.w.chkTipoTope[1]->isChecked());
        for (QWidget* w : std::initializer_list<QWidget*>{t.w.numTiempo, t.w.cmbTipo, t.w.numCantidad, t.w.numPorcentaje,
                                                          t.w.numLimite, t.w.chkTipoTope[0]})
            QVERIFY(!w->isEnabled());
        QVERIFY(t.w.numTiempoRuta->isEnabled());
        t.w.numCantidad->SetValor(7);   // a value left in the other box
        t.w.chkAnulado->click();
        QVERIFY(t.w.numPorcentaje->isEnabled());
        QVERIFY(!t.w.numCantidad->isEnabled());
        QCOMPARE(t.w.numCantidad->Valor(), 0);
        p.odbc.Textos.clear();
        t.w.cmdAceptar->click();
        const auto grabar = p.Llamadas("Modelos_Tope_Reservas_ABM2");
        QCOMPARE(grabar.size(), 1);
        QCOMPARE(grabar.first().argumentos.mid(4, 8),
                 (QStringList{"1", "D", "0", "25.5", "90", "0", "SUPERV",
                              p.Valor("SELECT TopeId FROM TopesReservas WHERE Modelo = '6001'")}));
    }

    // A refused save says so and keeps the dialog open with what was typed.
    void unaGrabacionRechazadaDejaElDialogoAbierto()
    {
        PlanificacionDePrueba p;
        p.odbc.Reescribir = [](QString t) {
            return t.replace(QRegularExpression(QStringLiteral("\\{\\?=Call Modelos_Tope_Reservas_ABM2 \\(.*\\)\\}")),
                             QStringLiteral("{?=Call Prueba_Retorno (3)}"));
        };
        VentanaTope t("M", "RPA", "6002", "09:00", "1");
        t.w.numTiempo->SetValor(1);
        t.w.numCantidad->SetValor(4);
        Pruebas::LimpiarGanchos();
        t.w.cmdAceptar->click();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Error al Grabar el registro"});
        QVERIFY(t.w.isVisible());
        QCOMPARE(t.w.numCantidad->Valor(), 4);
    }

    // The cap of a dated service from the board's row: its date and time, kept for that service; the server bounds it.
    void elTopeDeUnServicio()
    {
        PlanificacionDePrueba p;
        const QDate dia = RelojSistema::Hoy().addDays(4);
        VentanaTope t("S", "ZOL", "1001", "07:30", "2", dia.toString("dd/MM/yyyy"));
        QVERIFY(t.w.txtFecha->isVisibleTo(&t.w));
        QVERIFY(!t.w.txtHora->isVisibleTo(&t.w));
        QCOMPARE(t.w.txtFecha->text(), dia.toString("dd/MM/yyyy") + " 07:30");
        t.w.numTiempo->SetValor(12);
        t.w.numCantidad->SetValor(44);
        t.w.cmdAceptar->click();
        QVERIFY(!t.w.isVisible());
        QCOMPARE(p.Valor(QStringLiteral("SELECT t.Tiempo || t.TipoTiempo || '/' || t.Cantidad FROM TopesReservas t "
                                        "JOIN Servicios s ON s.ServicioId = t.ServicioId WHERE s.Servicio = '1001' "
                                        "AND s.Fecha = '%1 07:30:00'").arg(dia.toString(Qt::ISODate))),
                 QString("12H/44"));
        auto grabar = [&](const QString& tiempo, const QString& unidad, const QString& cantidad, const QString& fecha) {
            return p.app.EjecutarSQL(::Llamada::ConRetorno("Servicios_Tope_Reservas_ABM2")
                                         .Texto("ZOL").Texto("1001").Texto(fecha).Texto("2").Texto(tiempo).Texto(unidad)
                                         .Texto(cantidad).Texto("0").Texto("0").Texto("0").Texto("SUPERV").Texto("0")
                                         .Texto("0").Texto("H").Texto("0").Texto("0"));
        };
        const QString salida = dia.toString("dd/MM/yyyy") + " 07:30";
        QCOMPARE(grabar("49", "H", "4", salida), 3);
        QCOMPARE(grabar("2", "D", "45", salida), 4);
        QCOMPARE(grabar("2", "X", "4", salida), 2);
        QCOMPARE(grabar("2", "D", "4", dia.toString("dd/MM/yyyy") + " 07:31"), 1);
        QCOMPARE(grabar("2", "D", "-44", salida), 0);
        QCOMPARE(p.Valor("SELECT count(*) FROM TopesReservas WHERE ServicioId IS NOT NULL"), QString("1"));
    }
};

ZOLM_PRUEBA(PruebaTopeReservas)
#include "tst_TopeReservas.moc"
