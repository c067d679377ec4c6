// The reservation cap and time of a model and of a service, as the user
// fills its dialog: how a record loads into kinds and bounds, each field's
// bound on both sides, the order of the checks, what a save stores, and what
// a refused save leaves.

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include "../planning/PlanificacionDePrueba.h"
#include "RechazoServidor.h"
#include "Usuario.h"
#include "platform/RelojSistema.h"
#include "services/creation/frmServiciosTopeReservas.h"

namespace {
namespace TopePrueba {

// Opens the dialog the way its callers do and adds the steps the tests share. A failed check in
// the constructor returns from the constructor alone; the test body goes on after it.
struct VentanaTope {
    frmServiciosTopeReservas w;
    VentanaTope(const QString& llamada, const QString& empresa, const QString& servicio, const QString& hora,
                const QString& plano, const QString& fecha = QString())
    {
        w.Fijar("Llamada", llamada).Fijar("Empresa", empresa).Fijar("Servicio", servicio);
        // The date is set only for a dated service ("S"); a model ("M") has none and leaves the
        // property alone.
        if (!fecha.isEmpty())
            w.Fijar("FechaServicio", fecha);
        w.Fijar("HoraServicio", hora).Fijar("Plano", plano);
        // The properties go in before Design, and the window is shown after it, so the fields are
        // already loaded when the user's keys arrive.
        w.Design();
        QVERIFY(Usuario::Mostrar(&w));
    }
    // The unit chosen in its combo by keys, and the combo left.
    [[nodiscard]] bool Unidad(CuadroCombo* c, const QString& codigo)
    {
        // The code is compared together with the blank that follows it, so "D" finds "D ..." and
        // not another entry that merely begins with that letter. The Tab matters too: the unit is
        // taken as chosen once the combo has been left. An unknown code gives false.
        for (int i = 0; i < c->count(); ++i)
            if (c->itemText(i).startsWith(codigo + ' '))
                return Usuario::Elegir(c, c->itemText(i)) && Usuario::Tab();
        return false;
    }
    // What the user sees in the fields, as "12 H / 30 / 0 / 45 | 0 H / 0 / 15".
    QString Campos() const
    {
        // The first letter of each combo is its unit code. The caps appear in the order time,
        // quantity, percentage, limit, and after the bar time, quantity and percentage en route.
        return w.numTiempo->Value() + ' ' + w.cmbTipo->currentText().left(1) + " / " + w.numCantidad->Value() + " / "
             + w.numPorcentaje->Value() + " / " + w.numLimite->Value() + " | " + w.numTiempoRuta->Value() + ' '
             + w.cmbTipoRuta->currentText().left(1) + " / " + w.numCantidadRuta->Value() + " / "
             + w.numPorcentajeRuta->Value();
    }
};

// The stored record, as "24H 10/0 L60 A0 | 2H 0/15 SUPERV"; empty when there is none.
QString Tope(const PlanificacionDePrueba& p, const QString& donde)
{
    // Adding 0 makes the database treat the percentage as a number, so 15 is read as "15" whatever
    // decimals it was stored with. The user shown is the last one to modify the record, or the one
    // who created it when nobody has.
    return p.Valor("SELECT Tiempo || TipoTiempo || ' ' || Cantidad || '/' || (Porcentaje + 0) || ' L' || Limite || ' A' || "
                   "Anulado || ' | ' || TiempoRuta || TipoTiempoRuta || ' ' || CantidadRuta || '/' || (PorcentajeRuta + 0) "
                   "|| ' ' || coalesce(nullif(ModifUsuario, ''), AltaUsuario) FROM TopesReservas WHERE " + donde);
}

// Every record of the table, as its rows read.
QString Topes(const PlanificacionDePrueba& p)
{
    // Taken before and after a refused save to show that no row of the table changed. The coalesce
    // calls matter because joining a null makes the whole text null, and group_concat skips nulls,
    // so such a row would vanish from the comparison. The order by TopeId lets two readings be
    // compared as plain text.
    return p.Valor("SELECT group_concat(r, ';') FROM (SELECT TopeId || ',' || coalesce(ServicioId, '') || ',' || Empresa || ',' || "
                   "coalesce(Modelo, '') || ',' || coalesce(Distribucion, '') || ',' || Tiempo || TipoTiempo || ',' || Cantidad || ',' || "
                   "Porcentaje || ',' || Limite || ',' || Anulado || ',' || TiempoRuta || TipoTiempoRuta || ',' || CantidadRuta || ',' || "
                   "PorcentajeRuta || ',' || ModifUsuario AS r FROM TopesReservas ORDER BY TopeId)");
}

// Gives the condition that Tope expects for a model's record; the record of a dated service is
// found by its ServicioId instead.
QString DelModelo(const QString& empresa, const QString& modelo)
{
    return QStringLiteral("Empresa = '%1' AND Modelo = '%2'").arg(empresa, modelo);
}

// A dated service of ZOL's model 1001 some days ahead, as the board hands it:
// its day, its time, its seat map, and its seats.
struct ServicioDemo {
    QString fecha, hora, plano, asientos, id;
};
ServicioDemo UnServicio(const PlanificacionDePrueba& p)
{
    // Picks the earliest service that has no cap of its own yet, so the tests start from an empty
    // record. The inner IS NOT NULL is needed: a NOT IN over a list holding a null is never true,
    // and the records of models have no ServicioId.
    const QString fila = p.Valor("SELECT strftime('%d/%m/%Y|%H:%M', s.Fecha) || '|' || s.Distribucion || '|' || "
                                 "(SELECT sum(d.Asientos) FROM DistribucionesCalidades d WHERE d.Empresa = s.Empresa "
                                 "AND d.Distribucion = s.Distribucion) || '|' || s.ServicioId FROM Servicios s "
                                 "WHERE s.Empresa = 'ZOL' AND s.Servicio = '1001' AND s.Fecha >= " + Pruebas::HoySql(2)
                                 + " AND s.ServicioId NOT IN (SELECT ServicioId FROM TopesReservas WHERE ServicioId IS NOT NULL) "
                                 "ORDER BY s.Fecha LIMIT 1");
    const QStringList d = fila.split('|');
    // When no service fits, the query gives an empty text, which splits into one part and not
    // five. The empty struct that results is what the callers detect through its id.
    if (d.size() != 5)
        return {};
    return {d[0], d[1], d[2], d[3], d[4]};
}

} // namespace TopePrueba
} // namespace

namespace Tp = TopePrueba;

// Each test builds a PlanificacionDePrueba for its data and a VentanaTope over it, works the
// dialog by keys and clicks, and compares the stored record through Tope. There is no init here,
// so a test clears the message hooks itself just before the step whose messages it counts.
class PruebaTopeReservas : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Conversions of a maximum from the unit it is stored in (de) to the unit chosen in the dialog
    // (a), with H for hours, D for days and M for minutes.
    void lasCotasDeLaUnidad_data()
    {
        QTest::addColumn<double>("valor");
        QTest::addColumn<QString>("de");
        QTest::addColumn<QString>("a");
        QTest::addColumn<double>("cota");
        QTest::newRow("48 horas en días") << 48.0 << "H" << "D" << 2.0;
        QTest::newRow("2 días en minutos") << 2.0 << "D" << "M" << 2880.0;
        QTest::newRow("2 días en horas") << 2.0 << "D" << "H" << 48.0;
        // The result may be fractional: 90 minutes are 1.5 hours, not rounded to 1 or 2.
        QTest::newRow("90 minutos en horas") << 90.0 << "M" << "H" << 1.5;
        QTest::newRow("2880 minutos en días") << 2880.0 << "M" << "D" << 2.0;
        QTest::newRow("la misma") << 48.0 << "H" << "H" << 48.0;
        // Without a target unit there is no bound at all; -1 stands for that empty result in the
        // table.
        QTest::newRow("sin unidad") << 48.0 << "H" << "" << -1.0;
    }
    void lasCotasDeLaUnidad()
    {
        QFETCH(double, valor);
        QFETCH(QString, de);
        QFETCH(QString, a);
        QFETCH(double, cota);
        // An empty text is turned into a null QChar first, because at(0) may not be called on an
        // empty string.
        const auto c = frmServiciosTopeReservas::Cota(valor, de.isEmpty() ? QChar() : de.at(0), a.isEmpty() ? QChar() : a.at(0));
        QCOMPARE(c.value_or(-1.0), cota);
    }

    // Each bound of model 2001 of ZOL (48 hours, a seat map of 60, a limit of
    // 180 minutes) typed on both sides: a value past it is refused when the
    // field is left, naming the bound, and the field keeps it and the focus;
    // one on it is saved as typed.
    void cadaCotaDeAmbosLados_data()
    {
        // An empty "unidad" leaves the dialog in hours as loaded. An empty "mensaje" marks a value
        // that is accepted, and then "guardado" holds the whole record expected after the save.
        QTest::addColumn<QString>("unidad");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("guardado");
        // The en-route half that model 2001 already has; the rows that touch other fields must
        // leave it unchanged.
        const QString ruta = " | 2H 0/15 SUPERV";
        QTest::newRow("48 horas") << "" << "tiempo" << "48" << "" << "48H 10/0 L60 A0" + ruta;
        QTest::newRow("49 horas") << "" << "tiempo" << "49" << "El valor no puede superar 48." << "";
        // The company's 48 hours become 2 in days and 2,880 in minutes, so the bound follows the
        // chosen unit while the longest time stays the same.
        QTest::newRow("2 días") << "D" << "tiempo" << "2" << "" << "2D 10/0 L60 A0" + ruta;
        QTest::newRow("3 días") << "D" << "tiempo" << "3" << "El valor no puede superar 2." << "";
        QTest::newRow("2880 minutos") << "M" << "tiempo" << "2880" << "" << "2880M 10/0 L60 A0" + ruta;
        QTest::newRow("2881 minutos") << "M" << "tiempo" << "2881" << "El valor no puede superar 2,880." << "";
        QTest::newRow("60 butacas") << "" << "cantidad" << "60" << "" << "24H 60/0 L60 A0" + ruta;
        QTest::newRow("61 butacas") << "" << "cantidad" << "61" << "El valor no puede superar 60." << "";
        // Quantities may be negative, down to minus the number of seats: -60 is stored as typed
        // and -61 is refused by the lower bound.
        QTest::newRow("menos 60 butacas") << "" << "cantidad" << "-60" << "" << "24H -60/0 L60 A0" + ruta;
        QTest::newRow("menos 61 butacas") << "" << "cantidad" << "-61" << "El valor no puede ser menor que -60." << "";
        QTest::newRow("180 minutos antes") << "" << "limite" << "180" << "" << "24H 10/0 L180 A0" + ruta;
        QTest::newRow("181 minutos antes") << "" << "limite" << "181" << "El valor no puede superar 180." << "";
        QTest::newRow("el 100 % en ruta") << "" << "ruta" << "100" << "" << "24H 10/0 L60 A0 | 2H 0/100 SUPERV";
        // The bound is written in the field's own format, here with two decimals, as 2,880 above
        // is written with its thousands separator.
        QTest::newRow("el 100.01 % en ruta") << "" << "ruta" << "100.01" << "El valor no puede superar 100.00." << "";
        QTest::newRow("menos el 100 % en ruta") << "" << "ruta" << "-100" << "" << "24H 10/0 L60 A0 | 2H 0/-100 SUPERV";
    }
    void cadaCotaDeAmbosLados()
    {
        QFETCH(QString, unidad);
        QFETCH(QString, campo);
        QFETCH(QString, texto);
        QFETCH(QString, mensaje);
        QFETCH(QString, guardado);
        PlanificacionDePrueba p;
        const QString antes = Tp::Tope(p, Tp::DelModelo("ZOL", "2001"));
        // The expected records change one value of this one, so a different demo record is
        // reported here and not as a puzzling mismatch at the end.
        QCOMPARE(antes, QString("24H 10/0 L60 A0 | 2H 0/15 SUPERV"));
        Tp::VentanaTope t("M", "ZOL", "2001", "19:00", "1");
        QCOMPARE(t.w.cmbTipo->currentText(), QString("H Horas"));
        // The unit has to be chosen before the value is typed, since it sets the bound, and a time
        // beyond the new bound would be reset to 0.
        if (!unidad.isEmpty())
            QVERIFY(t.Unidad(t.w.cmbTipo, unidad));
        // The fields are cast to their common base so that one pointer serves every row. Any name
        // other than the three tested, here "ruta", means the en-route percentage.
        CampoNumerico* f = campo == "tiempo"     ? static_cast<CampoNumerico*>(t.w.numTiempo)
                         : campo == "cantidad" ? static_cast<CampoNumerico*>(t.w.numCantidad)
                         : campo == "limite"   ? static_cast<CampoNumerico*>(t.w.numLimite)
                                               : static_cast<CampoNumerico*>(t.w.numPorcentajeRuta);
        QVERIFY(Usuario::Escribir(f, texto));
        // Cleared between typing and Tab, so that what is counted is the message of leaving the
        // field.
        Pruebas::LimpiarGanchos();
        QVERIFY(Usuario::Tab());
        if (!mensaje.isEmpty()) {
            QCOMPARE(Pruebas::TextosMostrados(), QStringList{mensaje});
            // The refusal puts the user back in the same field, with the wrong text still there to
            // be corrected.
            QCOMPARE(Usuario::Foco(), static_cast<QWidget*>(f));
            QCOMPARE(f->text(), texto);
            QCOMPARE(Tp::Tope(p, Tp::DelModelo("ZOL", "2001")), antes);
            return;
        }
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
        // Reached only by accepted values: the save must close the dialog without a word.
        QVERIFY(Usuario::Pulsar(t.w.cmdAceptar));
        QVERIFY2(Pruebas::TextosMostrados().isEmpty(), qPrintable(Pruebas::TextosMostrados().join('|')));
        QVERIFY(!t.w.isVisible());
        QCOMPARE(Tp::Tope(p, Tp::DelModelo("ZOL", "2001")), guardado);
    }

    // Changing the unit bounds the time box by the company's longest time; a time beyond it goes to 0.
    void cambiarLaUnidadAcotaElTiempo()
    {
        PlanificacionDePrueba p;
        Tp::VentanaTope t("M", "ZOL", "2001", "19:00", "1");   // ZOL: 48 hours; the model keeps 24 hours
        QCOMPARE(t.w.numTiempo->Valor(), 24.0);
        // The number is not converted: the 24 of "24 hours" would be 24 days, past the bound of 2,
        // so the box goes to 0.
        QVERIFY(t.Unidad(t.w.cmbTipo, "D"));
        QCOMPARE(t.w.numTiempo->Valor(), 0.0);
        QVERIFY(Usuario::Escribir(t.w.numTiempo, "2"));
        QVERIFY(Usuario::Tab());
        // Here 2 is below the bound of 2,880 minutes, so it stays 2 although it now means two
        // minutes.
        QVERIFY(t.Unidad(t.w.cmbTipo, "M"));
        QCOMPARE(t.w.numTiempo->Valor(), 2.0);

        Tp::VentanaTope r("M", "RPA", "6002", "09:00", "1");   // RPA: 2 days, en route in hours
        // The time is bounded at 2 in days, and the en-route time has its own maximum of 2.
        // Changing the first unit to minutes turns 2 days into 2 * 24 * 60 = 2,880.
        QCOMPARE(r.w.numTiempo->Maximo(), 2.0);
        QCOMPARE(r.w.numTiempoRuta->Maximo(), 2.0);
        QVERIFY(r.Unidad(r.w.cmbTipo, "M"));
        QCOMPARE(r.w.numTiempo->Maximo(), 2880.0);
    }

    // A model without a record: both caps by quantity, no annulment; a time and a quantity are enough.
    void unModeloSinTopeSeGrabaConTiempoYCantidad()
    {
        PlanificacionDePrueba p;
        Tp::VentanaTope t("M", "RPA", "6002", "09:00", "1");
        // Index 0 of both pairs is the cap by quantity and index 1 the cap by percentage; only the
        // box of the chosen kind can be written in.
        QVERIFY(t.w.chkTipoTope[0]->isChecked());
        QVERIFY(t.w.chkTipoTopeRuta[0]->isChecked());
        QVERIFY(t.w.numCantidad->isEnabled());
        QVERIFY(!t.w.numPorcentaje->isEnabled());
        // There is nothing to annul before a record exists. The same box is visible when the
        // dialog is opened again after the save.
        QVERIFY(t.w.chkAnulado->isHidden());
        QVERIFY(t.w.txtHora->isVisible());
        QVERIFY(!t.w.txtFecha->isVisible());
        QCOMPARE(t.w.txtServicio->text(), QString("6002"));
        QCOMPARE(Usuario::Foco(), static_cast<QWidget*>(t.w.numTiempo));
        // The key goes to the focused field without a click, so it also proves that typing can
        // start at once in the time box.
        QVERIFY(Usuario::Teclear("1"));
        QVERIFY(Usuario::Completar(t.w.numCantidad, "-46"));
        QVERIFY(Usuario::Completar(t.w.numLimite, "30"));
        Pruebas::LimpiarGanchos();
        QVERIFY(Usuario::PulsarConLetra(t.w.cmdAceptar));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList());
        QVERIFY(!t.w.isVisible());
        // No unit is chosen in this test: D for the time and H for the en-route time are the ones
        // the dialog opens with. The seven fields show them again when the dialog is reopened
        // below.
        QCOMPARE(Tp::Tope(p, Tp::DelModelo("RPA", "6002")), QString("1D -46/0 L30 A0 | 0H 0/0 SUPERV"));
        // Opened again, it shows what was saved.
        Tp::VentanaTope otra("M", "RPA", "6002", "09:00", "1");
        QCOMPARE(otra.Campos(), QString("1 D / -46 / 0 / 30 | 0 H / 0 / 0"));
        QVERIFY(otra.w.chkAnulado->isVisible());
    }

    // The checks, in their order; each stops the save and stores nothing.
    void losChequeosEnOrden_data()
    {
        // "C" selects the cap by quantity and "P" the one by percentage, and "cantidad" is typed
        // in the box of that kind. The two last columns are the message of a refusal and the
        // record of a save; each row fills one of them.
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("cantidad");
        QTest::addColumn<QString>("tiempo");
        QTest::addColumn<QString>("tipoRuta");
        QTest::addColumn<QString>("cantidadRuta");
        QTest::addColumn<QString>("tiempoRuta");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("guardado");
        QTest::newRow("tiempo en ruta sin cantidad") << "C" << "5" << "1" << "C" << "0" << "2"
                                                    << " Debe indicar una Cantidad de Tope en Ruta" << "";
        QTest::newRow("tiempo en ruta sin porcentaje") << "C" << "5" << "1" << "P" << "0" << "2"
                                                      << " Debe indicar un porcentaje de Tope en Ruta" << "";
        QTest::newRow("sin cantidad") << "C" << "0" << "1" << "C" << "0" << "0" << " Debe indicar una Cantidad de Tope" << "";
        QTest::newRow("sin porcentaje") << "P" << "0" << "1" << "C" << "0" << "0" << " Debe indicar un porcentaje de Tope" << "";
        QTest::newRow("sin tiempo") << "C" << "5" << "0" << "C" << "0" << "0" << " Debe indicar Tiempo de Reserva" << "";
        // The regular quantity and time are both 0 here and raise no complaint, so the check that
        // stops the save is the en-route one.
        QTest::newRow("en ruta sin su tiempo") << "C" << "0" << "0" << "C" << "3" << "0"
                                               << " Debe indicar Tiempo de Reserva en Ruta" << "";
        QTest::newRow("una butaca y un día") << "C" << "1" << "1" << "C" << "0" << "0" << "" << "1D 1/0 L0 A0 | 0H 0/0 SUPERV";
        // A cap en route alone is enough. With the regular quantity and time both at 0 the regular
        // cap counts as not used and is stored as zeros.
        QTest::newRow("sólo en ruta") << "C" << "0" << "0" << "P" << "12.5" << "2" << "" << "0D 0/0 L0 A0 | 2H 0/12.5 SUPERV";
        QTest::newRow("el general") << "P" << "33" << "2" << "C" << "0" << "0" << "" << "2D 0/33 L0 A0 | 0H 0/0 SUPERV";
    }
    void losChequeosEnOrden()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, cantidad);
        QFETCH(QString, tiempo);
        QFETCH(QString, tipoRuta);
        QFETCH(QString, cantidadRuta);
        QFETCH(QString, tiempoRuta);
        QFETCH(QString, mensaje);
        QFETCH(QString, guardado);
        PlanificacionDePrueba p;
        Tp::VentanaTope t("M", "RPA", "6002", "09:00", "1");
        // The kinds are pressed before the values are typed, because the box of the other kind is
        // disabled and would not take them.
        QVERIFY(Usuario::Pulsar(t.w.chkTipoTope[tipo == "C" ? 0 : 1]));
        QVERIFY(Usuario::Pulsar(t.w.chkTipoTopeRuta[tipoRuta == "C" ? 0 : 1]));
        QVERIFY(Usuario::Completar(tipo == "C" ? static_cast<CampoNumerico*>(t.w.numCantidad) : t.w.numPorcentaje, cantidad));
        QVERIFY(Usuario::Completar(tipoRuta == "C" ? static_cast<CampoNumerico*>(t.w.numCantidadRuta) : t.w.numPorcentajeRuta,
                                   cantidadRuta));
        QVERIFY(Usuario::Completar(t.w.numTiempo, tiempo));
        QVERIFY(Usuario::Completar(t.w.numTiempoRuta, tiempoRuta));
        Pruebas::LimpiarGanchos();
        QVERIFY(Usuario::Pulsar(t.w.cmdAceptar));
        QCOMPARE(Pruebas::TextosMostrados(), mensaje.isEmpty() ? QStringList() : QStringList{mensaje});
        // Model 6002 starts without a record, so after a refused save an empty text means that
        // nothing was inserted.
        QCOMPARE(Tp::Tope(p, Tp::DelModelo("RPA", "6002")), guardado);
        // A refusal keeps the dialog open for correction; a save closes it.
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
        {
            Tp::VentanaTope z("M", "ZOL", "2001", "19:00", "1");
            QVERIFY(z.w.chkTipoTope[0]->isChecked());
            // The stored 0/15 en route loads as a percentage, while the regular 10/0 loads as a
            // quantity: the value that is not zero decides the kind shown.
            QVERIFY(z.w.chkTipoTopeRuta[1]->isChecked());
            QCOMPARE(z.Campos(), QString("24 H / 10 / 0 / 60 | 2 H / 0 / 15"));
            QVERIFY(z.w.chkAnulado->isVisible());
            QVERIFY(!z.w.chkAnulado->isChecked());
            QCOMPARE(z.w.txtUsuario->text(), QString("SUPERV"));
        }

        Tp::VentanaTope t("M", "RPA", "6001", "08:00", "1");
        QVERIFY(t.w.chkAnulado->isChecked());
        QVERIFY(t.w.chkTipoTope[1]->isChecked());
        // Annulling locks the whole regular cap, its kind buttons included, but not the en-route
        // cap, whose time can still be changed.
        for (QWidget* w : std::initializer_list<QWidget*>{t.w.numTiempo, t.w.cmbTipo, t.w.numCantidad, t.w.numPorcentaje,
                                                          t.w.numLimite, t.w.chkTipoTope[0]})
            QVERIFY(!w->isEnabled());
        QVERIFY(t.w.numTiempoRuta->isEnabled());
        QVERIFY(Usuario::Pulsar(t.w.chkAnulado));
        // Clearing the annulment enables the box of the loaded kind only, here the percentage.
        QVERIFY(t.w.numPorcentaje->isEnabled());
        QVERIFY(!t.w.numCantidad->isEnabled());
        QVERIFY(Usuario::Pulsar(t.w.chkTipoTope[0]));
        // Once the kind goes back to percentage this 7 is cleared to 0, so the save sends 25.5
        // alone and the record reads 0/25.5.
        QVERIFY(Usuario::Completar(t.w.numCantidad, "7"));   // a value left in the other box
        QVERIFY(Usuario::Pulsar(t.w.chkTipoTope[1]));
        QCOMPARE(t.w.numCantidad->Valor(), 0);
        QVERIFY(Usuario::Completar(t.w.numPorcentaje, "25.5"));
        QVERIFY(Usuario::Pulsar(t.w.cmdAceptar));
        QVERIFY(!t.w.isVisible());
        QCOMPARE(Tp::Tope(p, Tp::DelModelo("RPA", "6001")), QString("1D 0/25.5 L90 A0 | 0H 0/0 SUPERV"));
        // The save must replace the annulled record and not add a second one for the same model.
        QCOMPARE(p.Valor("SELECT count(*) FROM TopesReservas WHERE Empresa = 'RPA' AND Modelo = '6001'"), QString("1"));
    }

    // The server refuses the save of a model's cap or a service's (its
    // return code, a driver error, or its own check after another user shortened
    // the company's longest time meanwhile): one message, the dialog open
    // with what the user typed, nothing stored; pressed again once the server
    // takes it, it stores what was typed.
    void unaGrabacionRechazadaDejaLoTipeado_data()
    {
        // "codigo" makes the procedure return a code, "error" makes the call fail with a text, and
        // "otro" lets the procedure run for real after the data has changed underneath it.
        QTest::addColumn<QString>("llamada");
        QTest::addColumn<QString>("como");
        QTest::newRow("modelo, su código") << "M" << "codigo";
        QTest::newRow("modelo, un error del servidor") << "M" << "error";
        QTest::newRow("modelo, otro usuario acortó el tiempo") << "M" << "otro";
        QTest::newRow("servicio, su código") << "S" << "codigo";
        QTest::newRow("servicio, un error del servidor") << "S" << "error";
        QTest::newRow("servicio, otro usuario acortó el tiempo") << "S" << "otro";
    }
    void unaGrabacionRechazadaDejaLoTipeado()
    {
        QFETCH(QString, llamada);
        QFETCH(QString, como);
        PlanificacionDePrueba p;
        const bool modelo = llamada == "M";
        const Tp::ServicioDemo s = Tp::UnServicio(p);
        // Only the rows of a service depend on finding one; the rows of a model go on without it.
        QVERIFY2(modelo || !s.id.isEmpty(), "la demo no tiene un servicio 1001 de ZOL sin tope de aquí a unos días");
        const QString donde = modelo ? Tp::DelModelo("ZOL", "2001") : "ServicioId = " + s.id;
        const QString procedimiento = modelo ? "Modelos_Tope_Reservas_ABM2" : "Servicios_Tope_Reservas_ABM2";
        const QString antes = Tp::Tope(p, donde);
        // The dialog is built in place by one of two calls with different arguments, and an
        // optional allows that without copying a window.
        std::optional<Tp::VentanaTope> t;
        if (modelo)
            t.emplace("M", "ZOL", "2001", "19:00", "1");
        else
            t.emplace("S", "ZOL", "1001", s.hora, s.plano, s.fecha);
        // 12 hours is within the 48 allowed when the dialog opened, so the dialog itself has no
        // reason to stop the save in any row.
        QVERIFY(Usuario::EscribirSobre(t->w.numTiempo, "12"));
        QVERIFY(Usuario::Completar(t->w.numCantidad, "30"));
        QVERIFY(Usuario::Completar(t->w.numLimite, "45"));
        const QString tipeado = t->Campos();
        const QString topes = Tp::Topes(p);
        Pruebas::LimpiarGanchos();
        {
            // Both helpers live only in this block. When it ends the refusal is lifted, so the
            // second press of the button further down reaches the real procedure.
            std::optional<RechazoServidor> r;
            std::optional<AntesDeLlamada> otro;
            if (como == "otro")
                otro.emplace(procedimiento, [&p] {
                    QCOMPARE(p.servidor.EjecutarSql("UPDATE TopeReservasOpciones SET Maximo = 6 WHERE Empresa = 'ZOL'"),
                             QString());
                });
            else
                r.emplace(procedimiento, "El servicio cambió de plano",
                          como == "error" ? RechazoServidor::Forma::Error : RechazoServidor::Forma::Retorno, 4);
            QVERIFY(Usuario::Pulsar(t->w.cmdAceptar));
            // Exactly one call was made: the dialog neither tries again by itself nor gives up
            // before calling.
            QCOMPARE(r ? r->Rechazadas() : otro->Veces(), 1);
        }
        // An error's text is shown to the user as it came, while a return code gives the dialog's
        // general message, both for the forced code and for the server's own check.
        const QString mensaje = como == "error" ? "El servicio cambió de plano" : "Error al Grabar el registro";
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{mensaje});
        QVERIFY(t->w.isVisible());
        QCOMPARE(t->Campos(), tipeado);
        QCOMPARE(Tp::Topes(p), topes);
        QCOMPARE(Tp::Tope(p, donde), antes);
        // The 6-hour maximum is still in the database, so pressing again would be refused again;
        // this row ends here.
        if (como == "otro")
            return;
        Pruebas::LimpiarGanchos();
        QVERIFY(Usuario::Pulsar(t->w.cmdAceptar));
        QVERIFY2(Pruebas::TextosMostrados().isEmpty(), qPrintable(Pruebas::TextosMostrados().join('|')));
        QVERIFY(!t->w.isVisible());
        // The model keeps the 2 hours and 15 % en route it already had; the service had no record,
        // so its en-route half is stored as zeros.
        QCOMPARE(Tp::Tope(p, donde), modelo ? QString("12H 30/0 L45 A0 | 2H 0/15 SUPERV") : QString("12H 30/0 L45 A0 | 0H 0/0 SUPERV"));
    }

    // The cap of a dated service from the board's row: its date and time,
    // kept for that service; the seat map's seats bound it on both sides, and
    // the server bounds whoever calls it.
    void elTopeDeUnServicio_data()
    {
        // "sobrante" is how many seats the quantity goes past the seat map, and "negativo" turns
        // its sign. With 40 seats the rows would type 40, -40, 41 and -41.
        QTest::addColumn<int>("sobrante");
        QTest::addColumn<bool>("negativo");
        QTest::newRow("todas las butacas") << 0 << false;
        QTest::newRow("todas menos") << 0 << true;
        QTest::newRow("una más") << 1 << false;
        QTest::newRow("una menos de menos") << 1 << true;
    }
    void elTopeDeUnServicio()
    {
        QFETCH(int, sobrante);
        QFETCH(bool, negativo);
        PlanificacionDePrueba p;
        const Tp::ServicioDemo s = Tp::UnServicio(p);
        QVERIFY2(!s.id.isEmpty(), "la demo no tiene un servicio 1001 de ZOL sin tope de aquí a unos días");
        const int asientos = s.asientos.toInt();
        // With no seats the quantity typed would be 0 or 1 and the bounds would not be tested at
        // all.
        QVERIFY2(asientos > 0, "el plano del servicio no tiene butacas");
        Tp::VentanaTope t("S", "ZOL", "1001", s.hora, s.plano, s.fecha);
        QVERIFY(t.w.txtFecha->isVisible());
        // A service shows its date and time together in one field, where a model shows only the
        // time.
        QVERIFY(!t.w.txtHora->isVisible());
        QCOMPARE(t.w.txtFecha->text(), s.fecha + ' ' + s.hora);
        QVERIFY(Usuario::Completar(t.w.numTiempo, "12"));
        const QString cantidad = QString::number((negativo ? -1 : 1) * (asientos + sobrante));
        QVERIFY(Usuario::Escribir(t.w.numCantidad, cantidad));
        Pruebas::LimpiarGanchos();
        QVERIFY(Usuario::Tab());
        if (sobrante > 0) {
            QCOMPARE(Pruebas::TextosMostrados().size(), 1);
            QCOMPARE(Usuario::Foco(), static_cast<QWidget*>(t.w.numCantidad));
            // What was typed is unsaved: Escape asks before it is lost.
            Pruebas::LimpiarGanchos();
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
            QVERIFY(Usuario::Tecla(QKeySequence("Escape")));
            QCOMPARE(Pruebas::TextosMostrados(), QStringList{Pruebas::kPerderCambios});
            QVERIFY(!t.w.isVisible());
            // The yes answers the question about losing the changes, so the dialog closes with
            // nothing stored for the service.
            QCOMPARE(Tp::Tope(p, "ServicioId = " + s.id), QString());
            return;
        }
        QVERIFY(Usuario::Pulsar(t.w.cmdAceptar));
        QVERIFY2(Pruebas::TextosMostrados().isEmpty(), qPrintable(Pruebas::TextosMostrados().join('|')));
        QVERIFY(!t.w.isVisible());
        QCOMPARE(Tp::Tope(p, "ServicioId = " + s.id), "12H " + cantidad + "/0 L0 A0 | 0H 0/0 SUPERV");
        // Counts the caps of all services, so it also shows that the save did not reach any
        // service but this one.
        QCOMPARE(p.Valor("SELECT count(*) FROM TopesReservas WHERE ServicioId IS NOT NULL"), QString("1"));
        // The direct calls below do not depend on the sign typed in the dialog, so one row is
        // enough for them.
        if (negativo)
            return;
        // Past the dialog, the server keeps the same bounds.
        auto grabar = [&](const QString& tiempo, const QString& unidad, const QString& tope, const QString& fecha) {
            return p.app.EjecutarSQL(::Llamada::ConRetorno("Servicios_Tope_Reservas_ABM2")
                                         .Texto("ZOL").Texto("1001").Texto(fecha).Texto(s.plano).Texto(tiempo).Texto(unidad)
                                         .Texto(tope).Texto("0").Texto("0").Texto("0").Texto("SUPERV").Texto("0")
                                         .Texto("0").Texto("H").Texto("0").Texto("0"));
        };
        const QString salida = s.fecha + ' ' + s.hora;
        const QString mas = QString::number(asientos + 1);
        // Each refused call breaks one rule and keeps the others: 49 hours is past the maximum
        // (3), one seat too many on either side is past the seat map (4), and "X" is not a unit
        // (2). The accepted 48 hours and the 2 days of the seat calls are the same length, so the
        // time is not what refuses those.
        QCOMPARE(grabar("49", "H", "4", salida), 3);
        QCOMPARE(grabar("48", "H", "4", salida), 0);
        QCOMPARE(grabar("2", "D", mas, salida), 4);
        QCOMPARE(grabar("2", "D", "-" + mas, salida), 4);
        QCOMPARE(grabar("2", "X", "4", salida), 2);
        const QTime hora = QTime::fromString(s.hora, "HH:mm");
        // One minute after the real departure no service matches, and the code is 1: the procedure
        // goes by the exact date and time.
        QCOMPARE(grabar("2", "D", "4", s.fecha + ' ' + hora.addSecs(60).toString("HH:mm")), 1);
        // Only the accepted call left its mark, turning the dialog's 12 hours into 48 and its
        // quantity into 4; the refused ones after it changed nothing.
        QCOMPARE(Tp::Tope(p, "ServicioId = " + s.id), QString("48H 4/0 L0 A0 | 0H 0/0 SUPERV"));
    }
};

ZOLM_PRUEBA(PruebaTopeReservas)
#include "tst_TopeReservas.moc"
