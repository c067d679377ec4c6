// The agencies of an active promotion (the changed rows only, "A" and "B"),
// the promotions of one service, and the template list with its day chart.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "PreciosDePrueba.h"
#include "RechazoServidor.h"
#include "platform/CuadroCombo.h"
#include "platform/RelojSistema.h"
#include "platform/fpDateTime.h"
#include "pricing/promotions/frmPromociones.h"
#include "pricing/promotions/frmServiciosPromocionesAgencias.h"
#include "pricing/promotions/frmServiciosPromocionesGrilla.h"

namespace {
namespace tst_PromocionesActivasInterno {

// The agencies of a promotion of ZOL, loaded and shown.
bool Abrir(frmServiciosPromocionesAgencias& v, int promocion, bool modifica = true)
{
    // This window takes the company as code and name together, while the other two windows here
    // take the bare code "ZOL". The properties go in before CargarDatos, which loads from them.
    v.Empresa = QStringLiteral("ZOL Zolm Bus");
    v.PromocionId = promocion;
    v.Nombre = QStringLiteral("Temporada baja Córdoba");
    v.PermisoModificar = modifica;
    v.CargarDatos();
    // With two rows or fewer the && stops before Mostrar, so the window is never shown and the
    // caller's QVERIFY fails. The tests need several rows to have both a marked agency and a free
    // one.
    return v.grdPromocionesAgencias->MaxRows() > 2 && Usuario::Mostrar(&v);
}

// The template list of ZOL, loaded and shown.
bool MostrarLista(frmServiciosPromocionesGrilla& v)
{
    v.Empresa = QStringLiteral("ZOL");
    // A failed load gives false without showing the window, so callers can wrap both steps in one
    // QVERIFY.
    return v.Cargar() && Usuario::Mostrar(&v);
}

// The row's mark clicked.
bool Marcar(vaSpread* g, int fila) { return Usuario::ClicCelda(g, 5, fila); }

// The first row not marked; 0 when every row is.
int Libre(const vaSpread* g)
{
    // Grid rows count from 1, since row 0 holds the headers; that leaves 0 free to mean "none" in
    // the result. Column 5 holds the mark as the text "0" or "1".
    for (int f = 1; f <= g->MaxRows(); ++f)
        if (g->GetText(5, f) == QLatin1String("0"))
            return f;
    return 0;
}

// Reads the stored agencies straight from the database as one comma-separated text. The inner
// ORDER BY puts the codes in order, so two readings can be compared as plain strings; to look for
// one agency, callers split on the comma, so that a code inside a longer one does not match.
QString Agencias(const PreciosDePrueba& p, int promocion)
{
    return p.Valor(QStringLiteral("SELECT group_concat(Agencia) FROM (SELECT Agencia FROM TarifariosEspecialesAgencias "
                                  "WHERE TarifarioId = %1 ORDER BY Agencia)").arg(promocion));
}

} // namespace tst_PromocionesActivasInterno
} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus _data, so the two must be renamed together. Each test makes its own PreciosDePrueba and
// shares no state with the others through the class.
class PruebaPromocionesActivas : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The agencies' marks clicked: a mark clicked twice is no change, and
    // only the changed rows go, "A" those ticked and "B" those cleared.
    void lasAgenciasMandanSoloLasFilasCambiadas()
    {
        namespace I = tst_PromocionesActivasInterno;
        // Declared before the window so that it is destroyed after it: locals go in reverse order,
        // and the window works on this demo data until its end.
        PreciosDePrueba p;
        frmServiciosPromocionesAgencias v;
        QVERIFY2(I::Abrir(v, 101), "the demo gives promotion 101 fewer than three agencies");
        QCOMPARE(v.windowTitle(), QStringLiteral("Temporada baja Córdoba - Agencias"));
        vaSpread* g = v.grdPromocionesAgencias;
        QVERIFY(g->ColHidden(1) && g->ColHidden(6));
        const int marcada = FilaCon(g, "Código", "RET001");
        QVERIFY2(marcada > 0, "the demo lists no agency RET001 for promotion 101");
        // RET001 has to start marked, because clearing it later is what gives the "B" call.
        QCOMPARE(g->GetText(5, marcada), QStringLiteral("1"));
        const int libre = I::Libre(g);
        QVERIFY2(libre > 0, "the demo gives promotion 101 every agency");
        // A click on a locked column changes nothing.
        QVERIFY(Usuario::ClicCelda(g, 3, libre));
        QCOMPARE(g->GetText(5, libre), QStringLiteral("0"));
        // Ticking and clearing the same agency again leaves nothing to process.
        QVERIFY(I::Marcar(g, libre) && I::Marcar(g, libre));
        // Empties the record of sent statements, which already holds those of the load, so that
        // the isEmpty check below speaks of the Aceptar press alone.
        p.odbc.Textos.clear();
        QVERIFY(Usuario::Pulsar(v.cmdAceptar));
        QCOMPARE(Pruebas::TomarTextosMostrados(),
                 QStringList{"No se registran cambios en la asignación para procesar. Seleccione/Deseleccione alguna(s) Agencia"});
        QVERIFY(p.odbc.Textos.isEmpty());
        QVERIFY(I::Marcar(g, libre) && I::Marcar(g, marcada));
        // Column 2 is the agency's code. It is read from the grid, not fixed, because which agency
        // is free depends on the demo data.
        const QString agencia = g->GetText(2, libre);
        QVERIFY(Usuario::PulsarConLetra(v.cmdAceptar));
        const QList<LlamadaEnviada> l = p.Llamadas(QStringLiteral("Tarifarios4_Especiales_Agencias_TmpIns"));
        // Two calls for two changed rows: the rest of the list, marked or not, must not be sent.
        QCOMPARE(l.size(), 2);
        // Each call becomes one text, such as "101 RET001 B" for promotion, agency and action. The
        // checks use contains, so the order of the two calls is left open.
        QStringList enviadas;
        for (const LlamadaEnviada& a : l)
            enviadas << a.argumentos.join(' ');
        QVERIFY(enviadas.contains("101 " + agencia + " A"));
        QVERIFY(enviadas.contains("101 RET001 B"));
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{"Finalizó la asignación de forma exitosa"});
        QVERIFY(!v.isVisible());
        // Both directions are checked in the database, since a save that only added agencies would
        // still send the right number of calls.
        QVERIFY(!I::Agencias(p, 101).split(u',').contains(QStringLiteral("RET001")));
        QVERIFY(I::Agencias(p, 101).split(u',').contains(agencia));
        // Opened again, the marks are the stored ones.
        frmServiciosPromocionesAgencias otra;
        QVERIFY(I::Abrir(otra, 101));
        QCOMPARE(otra.grdPromocionesAgencias->GetText(5, FilaCon(otra.grdPromocionesAgencias, "Código", agencia)), QStringLiteral("1"));
        QCOMPARE(otra.grdPromocionesAgencias->GetText(5, FilaCon(otra.grdPromocionesAgencias, "Código", "RET001")), QStringLiteral("0"));
    }

    // The agencies' save refused by the server: the agency ticked moved to
    // another company meanwhile, the promotion gone meanwhile, any reason,
    // or the call fails. The refusal is the only message, the window stays
    // with the marks, and the promotion keeps its agencies.
    void unaAsignacionRechazadaDejaLasMarcas_data()
    {
        // A row sets up its refusal either with cambio, an SQL change made behind the window's
        // back, or with an empty cambio and a forma. The column is an int, so the enum is cast
        // here and cast back in the test. "%1" stands for the free agency's code, known only once
        // the window is loaded.
        QTest::addColumn<QString>("cambio");
        QTest::addColumn<int>("forma");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("la agencia es de otra empresa") << "UPDATE Agencias SET Empresa = 'RPA' WHERE Agencia = '%1'" << 0
                                                       << "La agencia %1 no pertenece a la empresa de la promoción";
        // The promotion is renumbered to 9101, not deleted, so the test can give it back its
        // number and then compare its agencies.
        QTest::newRow("la promoción ya no existe") << "UPDATE TarifariosEspeciales SET TarifarioId = 9101 WHERE TarifarioId = 101" << 0
                                                   << "La promoción no existe";
        QTest::newRow("rechazo del servidor") << "" << int(RechazoServidor::Forma::Respuesta) << "La promoción está cerrada";
        QTest::newRow("falla la sentencia") << "" << int(RechazoServidor::Forma::Error) << "Se perdió la conexión con el servidor";
    }
    void unaAsignacionRechazadaDejaLasMarcas()
    {
        namespace I = tst_PromocionesActivasInterno;
        QFETCH(QString, cambio);
        QFETCH(int, forma);
        QFETCH(QString, mensaje);
        PreciosDePrueba p;
        frmServiciosPromocionesAgencias v;
        QVERIFY2(I::Abrir(v, 101), "the demo gives promotion 101 fewer than three agencies");
        vaSpread* g = v.grdPromocionesAgencias;
        const int libre = I::Libre(g);
        QVERIFY2(libre > 0, "the demo gives promotion 101 every agency");
        const QString agencia = g->GetText(2, libre).trimmed();
        // Taken before the mark is clicked, as the reference for "nothing was stored" at the end.
        const QString antes = I::Agencias(p, 101);
        QVERIFY(I::Marcar(g, libre));
        {
            // The refusal lives only inside this block, so it is gone before the checks and the
            // repair below. QString::replace changes the string in place; the copies keep "%1" in
            // cambio and mensaje, which are used again further down.
            const RechazoOCambio rechazo(p.servidor, QStringLiteral("Tarifarios4_Especiales_Agencias_Alta"),
                                         QString(cambio).replace(QStringLiteral("%1"), agencia),
                                         QString(mensaje).replace(QStringLiteral("%1"), agencia), RechazoServidor::Forma(forma));
            QVERIFY(Usuario::Pulsar(v.cmdAceptar));
            // Shows that the save got as far as the refusal. Without it, a save stopped earlier
            // for another reason could pass for a refused one.
            QVERIFY(rechazo.Alcanzado());
        }
        const QStringList textos = Pruebas::TomarTextosMostrados();
        // Exactly one text, but compared with contains, so the window may put words of its own
        // around the server's reason.
        QVERIFY2(textos.size() == 1 && textos.first().contains(QString(mensaje).replace(QStringLiteral("%1"), agencia)),
                 qPrintable(textos.join(u'|')));
        QVERIFY(v.isVisible());
        QCOMPARE(g->GetText(5, libre), QStringLiteral("1"));
        // Only the renumbering row needs this: the promotion gets its number 101 back before its
        // agencies are read under that number.
        if (cambio.contains(QLatin1String("9101")))
            p.Sql(QStringLiteral("UPDATE TarifariosEspeciales SET TarifarioId = 101 WHERE TarifarioId = 9101"));
        QCOMPARE(I::Agencias(p, 101), antes);
        // Leaving with the marks not saved asks first.
        Plataforma::GanchoMensajes::Responder(vb::vbNo);
        // The answer No is queued before the press, because the question comes up during it. One
        // text afterwards means that the question was asked once, and the window still open means
        // that No was obeyed.
        QVERIFY(Usuario::Pulsar(v.cmdCancelar));
        QVERIFY(v.isVisible());
        QCOMPARE(Pruebas::TomarTextosMostrados().size(), 1);
    }

    // "Todas" marks every row a typed search leaves in sight, and a user
    // without the right only sees the list.
    void todasCambiaSoloLasVisiblesYSinPermisoSoloSeVe()
    {
        namespace I = tst_PromocionesActivasInterno;
        PreciosDePrueba p;
        frmServiciosPromocionesAgencias v;
        QVERIFY2(I::Abrir(v, 102), "the demo gives promotion 102 fewer than three agencies");
        vaSpread* g = v.grdPromocionesAgencias;
        // The marks before the change, kept by position: the list counts from 0 and the grid from
        // 1, so row f is antes[f - 1].
        QStringList antes;
        for (int f = 1; f <= g->MaxRows(); ++f)
            antes << g->GetText(5, f);
        // The first row's name searched: the rows whose name lacks it are hidden.
        const QString buscado = g->GetText(3, 1).trimmed();
        // The click puts the grid on column 3, the name, before the text is typed. Searching the
        // first row's own name guarantees at least one match.
        QVERIFY(Usuario::ClicCelda(g, 3, 1));
        QVERIFY(Usuario::Teclear(buscado));
        int ocultas = 0;
        for (int f = 1; f <= g->MaxRows(); ++f)
            ocultas += g->RowHidden(f) ? 1 : 0;
        // With no hidden row the loop below would prove nothing about the rows that "Todas" must
        // leave alone.
        QVERIFY2(ocultas > 0, "the demo's agencies of promotion 102 all share the first one's name");
        QVERIFY(Usuario::Pulsar(v.chkTodas));
        // A shown row must be "1" whatever it was before; a hidden one must keep its earlier mark,
        // "0" or "1".
        for (int f = 1; f <= g->MaxRows(); ++f)
            QCOMPARE(g->GetText(5, f), g->RowHidden(f) ? antes[f - 1] : QStringLiteral("1"));

        frmServiciosPromocionesAgencias consulta;
        // The false goes to PermisoModificar. Such a user gets cmdVolver to leave by, in place of
        // cmdAceptar and chkTodas.
        QVERIFY(I::Abrir(consulta, 102, false));
        QVERIFY(!consulta.cmdAceptar->isVisible());
        QVERIFY(!consulta.chkTodas->isVisible());
        QVERIFY(consulta.cmdVolver->isVisible());
        QVERIFY(Usuario::Pulsar(consulta.cmdVolver));
        QVERIFY(!consulta.isVisible());
    }

    // Loads the window twice: for the lowest service id that has a promotion, and for 999999,
    // which has none. A service without promotions is no failure: Cargar still gives true, the
    // grid has no rows and the header still shows the service.
    void lasPromocionesDeUnServicioSeListanBajoSuCabecera()
    {
        PreciosDePrueba p;
        const QString id = p.Valor("SELECT min(ServicioId) FROM ServiciosTarifariosEspeciales");
        frmPromociones v;
        v.Empresa = QStringLiteral("ZOL");
        v.Servicio = QStringLiteral("1234");
        // This text must reach txtFecha exactly as given, with day and month not swapped; the
        // template list, in contrast, turns its ServicioFecha round.
        v.Fecha = QStringLiteral("05/12/2026 10:30");
        v.Calidades = QStringLiteral("CA");
        v.ServicioID = id;
        QVERIFY(v.Cargar());
        QCOMPARE(v.txtFecha->text(), QStringLiteral("05/12/2026 10:30"));
        QVERIFY(v.grdPromociones->MaxRows() >= 1);
        // The printf in the query gives the number as whole digits, the form in which the grid's
        // cell holds it.
        QCOMPARE(Celda(v.grdPromociones, "Promoción", 1),
                 p.Valor("SELECT printf('%d', TarifarioId) FROM ServiciosTarifariosEspeciales WHERE ServicioId = " + id));
        frmPromociones vacia;
        vacia.Servicio = QStringLiteral("1234");
        vacia.ServicioID = QStringLiteral("999999");
        QVERIFY(vacia.Cargar());
        QCOMPARE(vacia.grdPromociones->MaxRows(), 0);
        QCOMPARE(vacia.txtServicio->text(), QStringLiteral("1234"));
    }

    // The width is 72 / days - 0.1 with a floor. One day gives 71.9 and 91 days about 0.691; 365
    // days would give about 0.097, 720 exactly 0.1 - 0.1 = 0, and 3650 about -0.08, so those three
    // must come out as kAnchoDiaMinimo.
    void elAnchoDeLosDiasNuncaLlegaACero_data()
    {
        QTest::addColumn<int>("dias");
        QTest::addColumn<double>("ancho");
        QTest::newRow("un día") << 1 << 71.9;
        QTest::newRow("91 días") << 91 << 72.0 / 91 - 0.1;
        QTest::newRow("un año") << 365 << frmServiciosPromocionesGrilla::kAnchoDiaMinimo;
        QTest::newRow("justo en cero") << 720 << frmServiciosPromocionesGrilla::kAnchoDiaMinimo;
        QTest::newRow("diez años") << 3650 << frmServiciosPromocionesGrilla::kAnchoDiaMinimo;
    }
    void elAnchoDeLosDiasNuncaLlegaACero()
    {
        QFETCH(int, dias);
        QFETCH(double, ancho);
        QCOMPARE(frmServiciosPromocionesGrilla::AnchoDia(dias), ancho);
        // Not implied by the line above: in three of the rows the expected value is the constant
        // itself, so a constant of 0 would pass there.
        QVERIFY(frmServiciosPromocionesGrilla::AnchoDia(dias) > 0);
    }

    // Dates are counted from RelojSistema::Hoy, so the expected columns hold on whatever day the
    // test runs. Column dia1 is today and dia1 + n is n days ahead; the column just before dia1 is
    // kept for the "<" of templates that began earlier.
    void laListaDibujaLaVigenciaSobreLosDias()
    {
        PreciosDePrueba p;
        frmServiciosPromocionesGrilla v;
        v.Empresa = QStringLiteral("ZOL");
        QVERIFY(v.Cargar());
        vaSpread* g = v.grdPromociones;
        QCOMPARE(g->MaxRows(), 2);
        const int dia1 = v.PrimeraColumnaDia();
        QVERIFY(dia1 > 0);
        // Days 0 to 90 fill dia1 to dia1 + 90, and the end column is dia1 + 91, hence a difference
        // of 91.
        QCOMPARE(g->MaxCols() - dia1, 91);   // 91 days and the end column
        QCOMPARE(v.TipEn(dia1, 0), RelojSistema::Hoy().toString(QStringLiteral("dd/MM/yyyy")));
        QCOMPARE(g->GetText(dia1 - 1, 0), QStringLiteral("-"));
        QCOMPARE(g->GetText(g->MaxCols(), 0), QStringLiteral("-"));
        QCOMPARE(g->ColWidth(dia1), 72.0 / 91 - 0.1);
        QCOMPARE(g->ColsFrozen(), 3);
        // Template 1 began two days ago: "<" and a bar from the first day.
        const int f1 = FilaCon(g, "Numero", "1"), f2 = FilaCon(g, "Numero", "2");
        QCOMPARE(g->GetText(dia1 - 1, f1), QStringLiteral("<"));
        // The bar is read from dia1 + 1, not dia1, because today's column is darkened and would
        // not be plain red. The bar's last day is 12, and day 13 is back to the grey background.
        QCOMPARE(g->Efectivo(dia1 + 1, f1).fondo, QColor(255, 0, 0));
        QCOMPARE(g->Efectivo(dia1 + 12, f1).fondo, QColor(255, 0, 0));
        QCOMPARE(g->Efectivo(dia1 + 13, f1).fondo, QColor(220, 220, 220));
        // Template 2 from day 20 to day 26; today darkened across the rows.
        QCOMPARE(g->Efectivo(dia1 + 19, f2).fondo, QColor(220, 220, 220));
        QCOMPARE(g->Efectivo(dia1 + 20, f2).fondo, QColor(255, 0, 0));
        QCOMPARE(g->Efectivo(dia1 + 26, f2).fondo, QColor(255, 0, 0));
        // Darkening is a bitwise AND of each colour part with 180: 220 & 180 = 148, so the grey
        // cell turns into (148, 148, 148).
        QCOMPARE(g->Efectivo(dia1, f2).fondo, QColor(220 & 180, 220 & 180, 220 & 180));
        // The tip depends on the cell: in row 0 it is the column's date, on a bar the template's
        // two dates, and off the bar, as on day 30, empty.
        QCOMPARE(v.TipEn(dia1 + 20, f2), Celda(g, "FechaDesde", f2) + " - " + Celda(g, "FechaHasta", f2));
        QCOMPARE(v.TipEn(dia1 + 30, f2), QString());
        QCOMPARE(v.TipEn(dia1 + 3, 0), RelojSistema::Hoy().addDays(3).toString(QStringLiteral("dd/MM/yyyy")));
        // A name typed empties the list, and the search lists its template alone.
        QVERIFY(Usuario::Mostrar(&v));
        // The end moves from day 90 to day 30, which still includes template 2's days 20 to 26.
        // The chart must then have days 0 to 30 and the end column, a difference of 31.
        QVERIFY(Usuario::Completar(v.fpFechaHasta, RelojSistema::Hoy().addDays(30).toString(QStringLiteral("dd/MM/yyyy"))));
        QVERIFY(Usuario::Completar(v.txtNombre, QStringLiteral("fin de semana")));
        QCOMPARE(g->MaxRows(), 0);
        QVERIFY(Usuario::Pulsar(v.cmdBuscar));
        QCOMPARE(g->MaxRows(), 1);
        QCOMPARE(Celda(g, "Numero", 1), QStringLiteral("2"));
        QCOMPARE(g->MaxCols() - v.PrimeraColumnaDia(), 31);
        const QList<LlamadaEnviada> l = p.Llamadas(QStringLiteral("Servicios_Promos_Plant_Grilla"));
        // The last call is the one to look at, since Cargar has already sent one. Dates travel
        // month first although they are typed day first, and the end carries 23:59 so that its
        // whole day counts.
        QCOMPARE(l.last().argumentos.mid(0, 2), (QStringList{"ZOL", "fin de semana"}));
        QCOMPARE(l.last().argumentos[5],
                 RelojSistema::Hoy().addDays(30).toString(QStringLiteral("MM/dd/yyyy")) + " 23:59");
        QCOMPARE(l.last().argumentos[6], QStringLiteral("0"));
    }

    // The list's range typed on both sides of its bounds (days from today):
    // a template in force from two days ago through ten days ahead, another
    // from day 20 to day 26. One day is the least range; equal or inverted
    // ends are refused before the search.
    void elRangoDeLaListaEnSusLimites_data()
    {
        QTest::addColumn<int>("desde");
        QTest::addColumn<int>("hasta");
        QTest::addColumn<QString>("hallados");   // the templates' numbers listed; "-" refused
        // The least range, one day. Template 1 is found because it was already in force on day -1.
        QTest::newRow("un día hasta hoy") << -1 << 0 << "1";
        QTest::newRow("desde el último día de la primera") << 12 << 13 << "1";
        // Days 14 to 19 fall after template 1's last day, 12, and before template 2's first, 20.
        // The rows on either side move one end to touch a template: from day 12 finds "1", up to
        // day 20 finds "2".
        QTest::newRow("entre las dos") << 14 << 19 << "";
        QTest::newRow("hasta el primer día de la segunda") << 14 << 20 << "2";
        QTest::newRow("las dos") << 0 << 30 << "1,2";
        QTest::newRow("desde igual a hasta") << 5 << 5 << "-";
        QTest::newRow("invertido") << 6 << 5 << "-";
    }
    void elRangoDeLaListaEnSusLimites()
    {
        QFETCH(int, desde);
        QFETCH(int, hasta);
        QFETCH(QString, hallados);
        PreciosDePrueba p;
        namespace I = tst_PromocionesActivasInterno;
        frmServiciosPromocionesGrilla v;
        QVERIFY(I::MostrarLista(v));
        const QDate hoy = RelojSistema::Hoy();
        QVERIFY(Usuario::Completar(v.fpFechaDesde, hoy.addDays(desde).toString(QStringLiteral("dd/MM/yyyy"))));
        QVERIFY(Usuario::Completar(v.fpFechaHasta, hoy.addDays(hasta).toString(QStringLiteral("dd/MM/yyyy"))));
        QVERIFY(Usuario::Pulsar(v.cmdBuscar));
        if (hallados == QLatin1String("-")) {
            // One message although two fields were filled in: the order of the ends is judged at
            // the search, not while typing. The grid has no rows because the new dates had already
            // emptied it, and the refused search does not fill it again.
            QCOMPARE(Pruebas::TextosMostrados(), QStringList{"La fecha final debe ser mayor que la fecha de inicio"});
            QCOMPARE(v.grdPromociones->MaxRows(), 0);
            return;
        }
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
        QStringList numeros;
        for (int f = 1; f <= v.grdPromociones->MaxRows(); ++f)
            numeros << Celda(v.grdPromociones, "Numero", f);
        // Sorted so that the order in which the grid lists them does not matter. It is a text
        // sort, in which "10" would come before "2"; for the numbers 1 and 2 it is enough.
        numeros.sort();
        QCOMPARE(numeros.join(u','), hallados);
    }

    // A range end typed that is no date: the field says so and keeps the
    // text, and the list already shown stays as it was; only a new date
    // empties it until the next search.
    void unaFechaQueNoEsNoTocaLaLista_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("mensaje");
        const QString forma = QStringLiteral("Fecha incorrecta\rDebe ser del tipo día/mes/año");
        // 31 February exists in no year, and next year's keeps the text inside the allowed range,
        // so only the date itself is wrong. 01/01/2050 is a real date one day past the upper
        // bound, which is why its message differs.
        QTest::newRow("31 de febrero") << "31/02/" + QString::number(RelojSistema::Hoy().year() + 1) << forma;
        QTest::newRow("a medio escribir") << "15/0" << forma;
        QTest::newRow("fuera del rango") << "01/01/2050"
                                         << "Fecha incorrecta\rDebe estar entre el 01/01/1900 y el 31/12/2049";
    }
    void unaFechaQueNoEsNoTocaLaLista()
    {
        QFETCH(QString, texto);
        QFETCH(QString, mensaje);
        PreciosDePrueba p;
        namespace I = tst_PromocionesActivasInterno;
        frmServiciosPromocionesGrilla v;
        QVERIFY(I::MostrarLista(v));
        vaSpread* g = v.grdPromociones;
        const int filas = g->MaxRows();
        QVERIFY2(filas > 0, "the demo has no template of ZOL in force in the coming 90 days");
        // Reads the grid at each call, so the same lambda gives the numbers listed before the
        // refused search and after it.
        const auto numeros = [g] {
            QStringList n;
            for (int f = 1; f <= g->MaxRows(); ++f)
                n << Celda(g, "Numero", f);
            return n;
        };
        const QStringList listados = numeros();
        const int dia1 = v.PrimeraColumnaDia();
        // A count, not a check for none, because loading the list has already sent this call. It
        // must be the same after the refused search.
        const qsizetype busquedas = p.Llamadas(QStringLiteral("Servicios_Promos_Plant_Grilla")).size();
        const QString hasta = v.fpFechaHasta->Value();
        QVERIFY(Usuario::EscribirSobre(v.fpFechaHasta, texto));
        // Typing alone must not empty the list: the text is no new date, and the complaint comes
        // up with the Buscar press below.
        QCOMPARE(g->MaxRows(), filas);
        QVERIFY(Usuario::Pulsar(v.cmdBuscar));
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{mensaje});
        QCOMPARE(Usuario::Foco(), v.fpFechaHasta);
        // The field fills the places not typed with "_" and sets the slashes itself, so both are
        // taken out before comparing: "15/0" is compared as "150".
        QCOMPARE(v.fpFechaHasta->text().remove(u'_').remove(u'/'), QString(texto).remove(u'/'));
        QCOMPARE(p.Llamadas(QStringLiteral("Servicios_Promos_Plant_Grilla")).size(), busquedas);
        QCOMPARE(numeros(), listados);
        QCOMPARE(v.PrimeraColumnaDia(), dia1);
        QCOMPARE(g->MaxCols() - dia1, 91);   // the chart of the range searched
        // The same end typed again changes nothing; another one empties the list until searched.
        QVERIFY(Usuario::EscribirSobre(v.fpFechaHasta, hasta));
        // Leaving the field makes it take the text. Since it is the date it held before, no
        // message may come and the list must stay.
        QVERIFY(Usuario::Tab());
        QCOMPARE(numeros(), listados);
        QVERIFY(Pruebas::TomarTextosMostrados().isEmpty());
        const QDate otra = RelojSistema::Hoy().addDays(30);
        QVERIFY(Usuario::EscribirSobre(v.fpFechaHasta, otra.toString(QStringLiteral("dd/MM/yyyy"))));
        QCOMPARE(g->MaxRows(), 0);
        QVERIFY(Usuario::Pulsar(v.cmdBuscar));
        QVERIFY(Pruebas::TomarTextosMostrados().isEmpty());
        QVERIFY(g->MaxRows() > 0);
        QCOMPARE(p.Llamadas(QStringLiteral("Servicios_Promos_Plant_Grilla")).last().argumentos[5],
                 otra.toString(QStringLiteral("MM/dd/yyyy")) + " 23:59");
    }

    // "=" gives the end the start's date: the list empties, and the search
    // refuses equal ends; one day later is searched.
    void igualarLasFechasRechazaLaBusqueda()
    {
        PreciosDePrueba p;
        namespace I = tst_PromocionesActivasInterno;
        frmServiciosPromocionesGrilla v;
        QVERIFY(I::MostrarLista(v));
        QVERIFY2(v.grdPromociones->MaxRows() > 0, "the demo has no template of ZOL in force in the coming 90 days");
        const qsizetype busquedas = p.Llamadas(QStringLiteral("Servicios_Promos_Plant_Grilla")).size();
        QVERIFY(Usuario::Pulsar(v.cmdIgual));
        // Date and text are both compared, since a field could hold the new date and still show
        // the old text.
        QCOMPARE(v.fpFechaHasta->Fecha(), v.fpFechaDesde->Fecha());
        QCOMPARE(v.fpFechaHasta->text(), v.fpFechaDesde->text());
        QCOMPARE(v.grdPromociones->MaxRows(), 0);
        QVERIFY(Usuario::Pulsar(v.cmdBuscar));
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{"La fecha final debe ser mayor que la fecha de inicio"});
        QCOMPARE(p.Llamadas(QStringLiteral("Servicios_Promos_Plant_Grilla")).size(), busquedas);
        // One day after the start, whatever day that is: the nearest end that the search accepts.
        const QDate manana = v.fpFechaDesde->Fecha().addDays(1);
        QVERIFY(Usuario::EscribirSobre(v.fpFechaHasta, manana.toString(QStringLiteral("dd/MM/yyyy"))));
        QVERIFY(Usuario::Pulsar(v.cmdBuscar));
        QVERIFY(Pruebas::TomarTextosMostrados().isEmpty());
        QCOMPARE(p.Llamadas(QStringLiteral("Servicios_Promos_Plant_Grilla")).last().argumentos[5],
                 manana.toString(QStringLiteral("MM/dd/yyyy")) + " 23:59");
    }

    // Follows the service mode through its stages: opened for one service, that service taken out
    // of the template, and the mode ended by a general search. The same window is used throughout,
    // so each stage starts from the state left by the one before.
    void enElModoServicioSeListanLasDelServicio()
    {
        PreciosDePrueba p;
        // The latest service covered by template 1, as code and departure joined by "|". The
        // departure is written month first, the form that ServicioFecha takes.
        const QStringList s = p.Valor("SELECT s.Servicio || '|' || strftime('%m/%d/%Y %H:%M', s.Fecha) FROM "
                                      "PromocionesPlantillasServicios ps JOIN Servicios s ON s.ServicioId = ps.ServicioId "
                                      "WHERE ps.Empresa = 'ZOL' AND ps.Numero = 1 ORDER BY s.Fecha DESC LIMIT 1")
                                  .split('|');
        QCOMPARE(s.size(), 2);
        frmServiciosPromocionesGrilla v;
        v.Empresa = QStringLiteral("ZOL");
        v.ServicioEmpresa = QStringLiteral("ZOL");
        v.ServicioCodigo = s[0];
        v.ServicioFecha = s[1];
        v.ServicioOrigen = QStringLiteral("Retiro");
        QVERIFY(v.Cargar());
        QVERIFY(v.ModoServicio());
        QCOMPARE(v.grdPromociones->MaxRows(), 1);
        // Turns the departure day first: from "12/05/2026 10:30", mid(3, 2) gives "05", left(2)
        // gives "12" and mid(6) gives "2026 10:30", so the label must read "05/12/2026 10:30".
        QCOMPARE(v.lblFecha->text(), s[1].mid(3, 2) + '/' + s[1].left(2) + '/' + s[1].mid(6));
        // isVisibleTo, because the window is not shown yet and isVisible would be false for each
        // of its children.
        QVERIFY(v.cmdDesafectar->isVisibleTo(&v));
        // "Desafectar" takes the service out of the template and lists again.
        const QString antes = p.Valor("SELECT count(*) FROM PromocionesPlantillasServicios WHERE Empresa = 'ZOL' AND Numero = 1");
        QVERIFY(Usuario::Mostrar(&v));
        // The row is chosen by a click first, as cmdDesafectar works on the template selected.
        QVERIFY(Usuario::ClicCelda(v.grdPromociones, 1, 1));
        Pruebas::LimpiarGanchos();
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(v.cmdDesafectar));
        // Only the last text is compared, because the question answered with Yes is shown before
        // it.
        QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("La promoción se desafectó del servicio"));
        QCOMPARE(p.Valor("SELECT count(*) FROM PromocionesPlantillasServicios WHERE Empresa = 'ZOL' AND Numero = 1").toInt(),
                 antes.toInt() - 1);
        QCOMPARE(v.grdPromociones->MaxRows(), 0);
        // An empty list does not end the mode: the window still stands on the service, and only
        // the button goes, with no template left to release.
        QVERIFY(v.ModoServicio());
        QVERIFY(!v.cmdDesafectar->isVisibleTo(&v));
        // A general search ends the service mode.
        QVERIFY(Usuario::Pulsar(v.cmdBuscar));
        QVERIFY(!v.ModoServicio());
        QVERIFY(!v.cmdDesafectar->isVisibleTo(&v));
        // Both templates of the company are back, including the one just taken off the service:
        // only its link to that service was removed.
        QCOMPARE(v.grdPromociones->MaxRows(), 2);
        QCOMPARE(p.Llamadas(QStringLiteral("Servicios_Promos_Plant_Grilla")).last().argumentos[6], QStringLiteral("0"));
    }

    // Taking the service out of the template refused by the server: another
    // user took it out meanwhile, or the call fails. One message says so,
    // the list keeps the template and nothing more is taken out.
    void desafectarRechazado_data()
    {
        QTest::addColumn<QString>("cambio");
        QTest::addColumn<QString>("mensaje");
        // Deletes just the link that the window is about to remove, as another user would; "%1"
        // becomes the ServicioId read in the test.
        QTest::newRow("otro usuario la desafectó") << "DELETE FROM PromocionesPlantillasServicios WHERE Empresa = 'ZOL' AND Numero = 1 AND "
                                                      "ServicioId = %1"
                                                   << "No se pudo desafectar la promoción";
        QTest::newRow("falla la sentencia") << "" << "Se perdió la conexión con el servidor";
    }
    void desafectarRechazado()
    {
        QFETCH(QString, cambio);
        QFETCH(QString, mensaje);
        PreciosDePrueba p;
        const QStringList s = p.Valor("SELECT s.Servicio || '|' || strftime('%m/%d/%Y %H:%M', s.Fecha) || '|' || s.ServicioId FROM "
                                      "PromocionesPlantillasServicios ps JOIN Servicios s ON s.ServicioId = ps.ServicioId "
                                      "WHERE ps.Empresa = 'ZOL' AND ps.Numero = 1 ORDER BY s.Fecha DESC LIMIT 1")
                                  .split('|');
        QVERIFY2(s.size() == 3, "the demo's template 1 of ZOL covers no service");
        frmServiciosPromocionesGrilla v;
        v.Empresa = QStringLiteral("ZOL");
        v.ServicioEmpresa = QStringLiteral("ZOL");
        v.ServicioCodigo = s[0];
        v.ServicioFecha = s[1];
        QVERIFY(v.Cargar());
        QVERIFY(Usuario::Mostrar(&v));
        QCOMPARE(v.grdPromociones->MaxRows(), 1);
        const QString cubiertos = QStringLiteral("SELECT count(*) FROM PromocionesPlantillasServicios WHERE Empresa = 'ZOL' AND Numero = 1");
        // Counted before the refusal is set up, so the link deleted by cambio shows up as a
        // difference of one.
        const int antes = p.Valor(cubiertos).toInt();
        QVERIFY(Usuario::ClicCelda(v.grdPromociones, 1, 1));
        const RechazoOCambio rechazo(p.servidor, QStringLiteral("Servicios_Promos_Desafectar"),
                                     QString(cambio).replace(QStringLiteral("%1"), s[2]), mensaje);
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(v.cmdDesafectar));
        QVERIFY(rechazo.Alcanzado());
        const QStringList textos = Pruebas::TextosMostrados();
        // Two texts: the question answered with Yes, then the refusal. A third would mean that the
        // failure was reported twice.
        QVERIFY2(textos.size() == 2 && textos.last().contains(mensaje), qPrintable(textos.join(u'|')));
        QCOMPARE(v.grdPromociones->MaxRows(), 1);
        QVERIFY(v.cmdDesafectar->isVisible());
        // With a cambio, one link is gone, the one the other user deleted; with none, the count is
        // unchanged. A lower number would mean that the refused call had removed something.
        QCOMPARE(p.Valor(cubiertos).toInt(), antes - (cambio.isEmpty() ? 0 : 1));
    }
};

// The class has Q_OBJECT inside a .cpp, so the .moc include must stay after it; without that
// include its meta-object would not be compiled in.
ZOLM_PRUEBA(PruebaPromocionesActivas)

#include "tst_PromocionesActivas.moc"
