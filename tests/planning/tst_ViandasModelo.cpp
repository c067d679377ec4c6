// The meal types of a model and of a dated service: the three grids and the
// sections by class, a short section, the block the commands act on, the
// row marks, the per-row save with its first-call flag, a failed row and the
// retry, the count written to the model editor, leaving with changes; the
// delivery-place picker and the items of a meal type.

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "PlanificacionDePrueba.h"
#include "RechazoServidor.h"
#include "Usuario.h"
#include "planning/model_options/frmAsignacionViandas.h"
#include "planning/model_options/frmAsignacionViandas_Consulta.h"
#include "planning/model_options/frmLugaresDeEntrega.h"
#include "ui/ColorWindows.h"

namespace tst_ViandasModeloInterno {

using V = frmAsignacionViandas;

// ZOL's 2001 (journey 103, seat map 1 with CAM and SEM): REFRIGERIO on
// 118 - 111 SEM, CENA on 111 - 110 CAM, DESAYUNO on 154 - 148 CAM.
std::unique_ptr<V> AbrirModelo(PlanificacionDePrueba& p, const QString& modelo = QStringLiteral("2001"))
{
    // The window takes its key data as public fields, and Design loads the grids from them, so
    // they have to be set before it. ViandasPorModelo chooses the model's meals instead of a dated
    // service's.
    auto w = std::make_unique<V>();
    w->ViandasPorModelo = true;
    w->Empresa = QStringLiteral("ZOL");
    w->ModeloId = p.Valor(QStringLiteral("SELECT ModeloId FROM Modelos WHERE Empresa = 'ZOL' AND Modelo = '%1'").arg(modelo)).toLongLong();
    w->CodigoOper = modelo;
    w->Fecha = QStringLiteral("19:00");
    // arg replaces the lowest numbered marker, which is %1, so printf's %02d stays in the text for
    // SQLite. The seat map comes out with two digits: 1 as "01", the form the consultation call is
    // expected to carry.
    w->PlanoCodigo = p.Valor(QStringLiteral("SELECT printf('%02d', Distribucion) FROM Modelos WHERE Empresa = 'ZOL' AND Modelo = '%1'").arg(modelo));
    w->Design();
    return w;
}

// The first coming service of ZOL's 2001, with its departure as the board shows it.
struct ServicioDemo {
    qint64 id = 0;
    QString fecha;
};
ServicioDemo Servicio2001(PlanificacionDePrueba& p)
{
    // Both queries share this tail, so the id and the date come from the same service: the
    // earliest from now on that has meals. When there is none, the empty text turns into id 0,
    // which the tests check for.
    const QString donde = QString(" FROM Servicios s WHERE s.Empresa = 'ZOL' AND s.Servicio = '2001' AND s.Fecha >= " + Pruebas::AhoraSql() + " "
                                         "AND EXISTS (SELECT 1 FROM ServiciosViandas v WHERE v.ServicioId = s.ServicioId) "
                                         "ORDER BY s.Fecha LIMIT 1");
    return {p.Valor(QStringLiteral("SELECT s.ServicioId") + donde).toLongLong(),
            p.Valor(QStringLiteral("SELECT strftime('%d/%m/%Y %H:%M', s.Fecha)") + donde)};
}

std::unique_ptr<V> AbrirServicio(const ServicioDemo& s)
{
    // ViandasPorModelo is left as the window sets it, which is the dated-service mode. The date is
    // the text the board shows, day first.
    auto w = std::make_unique<V>();
    w->Empresa = QStringLiteral("ZOL");
    w->ServicioID = s.id;
    w->CodigoOper = QStringLiteral("2001");
    w->Fecha = s.fecha;
    w->Design();
    return w;
}

// Row of a meal type by its code, or 0 when it is not listed. Row 0 is the header, so 0 cannot be
// taken for a meal's row; the loading test uses it to check that an annulled type is left out.
int FilaVianda(const V& w, const QString& codigo)
{
    for (int f = 1; f <= w.grdViandas->MaxRows(); ++f)
        if (w.grdViandas->GetText(V::VCodigo, f) == codigo)
            return f;
    return 0;
}

// Turns the id a call carries into the code the expected texts use, by looking it up in the
// window's own grid. An unknown id comes back as "?" and the id, so the comparison fails with the
// id in view.
QString CodigoVianda(const V& w, const QString& id)
{
    for (int f = 1; f <= w.grdViandas->MaxRows(); ++f)
        if (w.grdViandas->GetText(V::VId, f) == id)
            return w.grdViandas->GetText(V::VCodigo, f);
    return QStringLiteral("?") + id;
}

// The column of a class in the sections grid.
int ColCalidad(const V& w, const QString& calidad)
{
    // Row 0 holds the class names, and the search starts at the first class column, so the headers
    // of the stop columns are not taken for classes. With the demo's map CAM gives 6 and SEM 7; 0
    // means no such class.
    for (int c = V::TPrimeraCalidad; c <= w.grdTramos->MaxCols(); ++c)
        if (w.grdTramos->GetText(c, 0) == calidad)
            return c;
    return 0;
}

// The picker's next showing chooses that agency (its row clicked,
// "&Aceptar"), or is closed by its frame.
void ElegirLugar(const QString& agencia)
{
    // This sets a script and returns; the lambda runs when the picker opens, so the function must
    // be called before the button that opens it is pressed. agencia is captured by value because
    // the function has ended by then.
    Plataforma::GanchoModal::Guionar("frmLugaresDeEntrega", [agencia](QWidget* d) {
        auto* l = qobject_cast<frmLugaresDeEntrega*>(d);
        QVERIFY(l);
        QVERIFY(Usuario::Mostrar(l));
        if (agencia.isEmpty()) {
            QVERIFY(Usuario::CajaDeCierre(l));
            return;
        }
        int fila = 0;
        // The loop stops at the first match, since fila is then no longer 0. A failed check below
        // returns from the lambda alone, not from the test.
        for (int f = 1; f <= l->grd->MaxRows() && !fila; ++f)
            if (l->grd->GetText(l->m_lColCodigo, f).trimmed() == agencia)
                fila = f;
        QVERIFY2(fila > 0, qPrintable(agencia));
        QVERIFY(Usuario::ClicCelda(l->grd, 1, fila));
        QVERIFY(Usuario::Pulsar(l->cmdAceptar));
    });
}

// A block of a grid taken as the planner takes it: its first cell clicked,
// Shift and the arrows to its last.
void Bloque(vaSpread* g, int col, int fila, int col2, int fila2)
{
    // The click fixes the corner the selection grows from, so it comes before the arrows. The
    // presses are the differences: rows 1 to 3 and columns 6 to 7 take two Shift+Down and one
    // Shift+Right. A single cell takes none.
    QVERIFY(Usuario::ClicCelda(g, col, fila));
    for (int f = fila; f < fila2; ++f)
        QVERIFY(Usuario::Tecla(QKeySequence(QStringLiteral("Shift+Down"))));
    for (int c = col; c < col2; ++c)
        QVERIFY(Usuario::Tecla(QKeySequence(QStringLiteral("Shift+Right"))));
}

// Assigns a meal type to a block of sections (rows) and classes as the
// planner does: the meal's row clicked, the block taken, "&Asignar", the place picked.
void Asignar(V& w, const QString& vianda, int fila, int fila2, int col, int col2, const QString& agencia)
{
    QVERIFY(Usuario::Mostrar(&w));
    // The meal's row is clicked before the block is taken, since the assignment works with the
    // meal chosen there. It has to be found first: row 0 would be a click on the header.
    const int fv = FilaVianda(w, vianda);
    QVERIFY2(fv > 0, qPrintable(vianda));
    QVERIFY(Usuario::ClicCelda(w.grdViandas, V::VCodigo, fv));
    Bloque(w.grdTramos, col, fila, col2, fila2);
    ElegirLugar(agencia);
    QVERIFY(Usuario::Pulsar(w.cmdAsignar));
}

// Takes the meal off a section's class: a stored row clicked, the cell clicked, "&Quitar".
void Quitar(V& w, int fila, int col)
{
    // fila is the section's row in grdTramos and not a row of grdRel, where the first row is
    // clicked whatever the section. No picker is scripted, as a removal asks for no place.
    QVERIFY(Usuario::Mostrar(&w));
    QVERIFY(Usuario::ClicCelda(w.grdRel, V::ROrigen, 1));
    QVERIFY(Usuario::ClicCelda(w.grdTramos, col, fila));
    QVERIFY(Usuario::Pulsar(w.cmdQuitarAsignacion));
}

// The row of grdRel for a section and class, 0 when none.
int FilaRel(const V& w, const QString& origen, const QString& destino, const QString& calidad)
{
    // A row is identified by origin, destination and class together, since the same section can
    // have a meal in two classes. Rows hidden by a removal are found too.
    for (int f = 1; f <= w.grdRel->MaxRows(); ++f)
        if (w.grdRel->GetText(V::ROrigen, f) == origen && w.grdRel->GetText(V::RDestino, f) == destino
            && w.grdRel->GetText(V::RCalidad, f) == calidad)
            return f;
    return 0;
}

void CambiarLugar(V& w, int fila, const QString& lugar)
{
    // The text is written first and Change emitted by hand after it, as an edit in the cell would
    // do, so whatever answers the signal reads the new place.
    w.grdRel->SetText(V::RLugar, fila, lugar);
    emit w.grdRel->Change(V::RLugar, fila);
}

// The model-mode calls sent, as "Ins|Del origin destination class meal place flag".
QStringList LlamadasModelo(PlanificacionDePrueba& p, const V& w)
{
    // The two prefixes end in _I and _D, which takes Ins and Del and leaves out _Consultar.
    // section with -1 keeps the last part of the name. An empty place leaves two blanks in a row,
    // as in "Del 111 110 CAM CENA  -1".
    QStringList r;
    for (const LlamadaVista& l : p.Llamadas())
        if (l.procedimiento.startsWith(QLatin1String("Modelos_Tramos_Calidades_Viandas_I"))
            || l.procedimiento.startsWith(QLatin1String("Modelos_Tramos_Calidades_Viandas_D")))
            r << QStringList{l.procedimiento.section(QLatin1Char('_'), -1), l.argumentos[2], l.argumentos[3], l.argumentos[4],
                             CodigoVianda(w, l.argumentos[5]), l.argumentos[6], l.argumentos[9]}
                     .join(QLatin1Char(' '));
    return r;
}

QString Meals(PlanificacionDePrueba& p, const QString& modelo = QStringLiteral("2001"))
{
    // Reads the stored meals from the database and not from the grids, as one text in the order of
    // section and class: "2-3 SEM REFRIGERIO COR001" is the meal from the stop of order 2 to that
    // of order 3.
    return p.Valor(QStringLiteral("SELECT group_concat(OrdenDesde || '-' || OrdenHasta || ' ' || Calidad || ' ' || TipoVianda || ' ' "
                                  "|| Agencia, ', ') FROM (SELECT * FROM ModelosViandas WHERE Empresa = 'ZOL' AND Modelo = '%1' "
                                  "ORDER BY OrdenDesde, Calidad)")
                       .arg(modelo));
}

// The tests act on the three grids together: a meal chosen in grdViandas is put on a block of
// grdTramos, and grdRel keeps a row with its mark for what has to be saved. Grabar turns the marks
// into calls, which the tests read back from the fixture, and the database shows what was stored.
// Some tests open the window alone; others go through the model editor, which is where the count
// is written.
class PruebaViandasModelo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The company's live meal types, the journey's legs by the map's classes
    // with the stored meals in their colours, the stored rows with their places.
    void cargaLasTresGrillas()
    {
        PlanificacionDePrueba p;
        auto w = AbrirModelo(p);
        QCOMPARE(w->windowTitle(), QString("Asignacion de Tipos de Vianda"));
        QCOMPARE(w->TxtEmpresa->text(), QString("Zolm Bus"));
        QCOMPARE(w->txtCodigo->text(), QString("2001"));
        QCOMPARE(w->lblFecha->text(), QString("Hora"));
        QCOMPARE(w->FrmTramos->title(), QString("Tramos del Modelo"));
        vaSpread* v = w->grdViandas;
        QCOMPARE(v->MaxRows(), 6);
        QCOMPARE(FilaVianda(*w, "VIP"), 0);   // annulled
        QCOMPARE(v->GetText(V::VDescripcion, FilaVianda(*w, "CENA")), QString("Cena caliente"));
        QCOMPARE(v->Efectivo(V::VColor, FilaVianda(*w, "CENA")).fondo, ColorDeWindows(8438015));
        QVERIFY(v->ColHidden(V::VId));
        QVERIFY(!v->ColHidden(V::VItems));

        vaSpread* t = w->grdTramos;
        QCOMPARE(t->MaxRows(), 7);
        // Five columns stand before the classes, so the map's two classes take 6 and 7. Tests
        // below use these numbers directly.
        QCOMPARE(t->MaxCols(), 7);
        QCOMPARE(t->GetText(ColCalidad(*w, "CAM"), 0), QString("CAM"));
        QCOMPARE(ColCalidad(*w, "CAM"), 6);
        QCOMPARE(ColCalidad(*w, "SEM"), 7);
        QCOMPARE(t->GetText(V::TOrigen, 1), QString("101 - Retiro - Terminal de Ómnibus"));
        QCOMPARE(t->GetText(V::TDestino, 7), QString("146 - Terminal Mendoza"));
        // This is the order of the section's last stop: row 2 runs from the second stop to the
        // third, so it gives 3.
        QCOMPARE(t->GetText(V::TOrden2, 2), QString("3"));
        QCOMPARE(t->GetText(7, 2), QString("REFRIGERIO Refrigerio frío"));
        QCOMPARE(t->GetText(6, 3), QString("CENA Cena caliente"));
        QCOMPARE(t->GetText(6, 6), QString("DESAYUNO Desayuno"));
        QCOMPARE(t->Efectivo(6, 3).fondo, ColorDeWindows(8438015));
        // Ink and fill are the same colour, so the cell looks like a plain block of the meal's
        // colour while its text can still be read from the grid.
        QCOMPARE(t->Efectivo(6, 3).tinta, ColorDeWindows(8438015));
        QCOMPARE(t->Efectivo(7, 3).fondo, QColor(255, 255, 255));
        QVERIFY(t->GetText(7, 3).isEmpty());
        for (int c : {int(V::TEmpresa), int(V::TOrden), int(V::TOrden2)})
            QVERIFY(t->ColHidden(c));

        vaSpread* r = w->grdRel;
        QCOMPARE(r->MaxRows(), 3);
        QCOMPARE(r->GetText(V::RDestino, 0), QString("Destino"));
        QCOMPARE(r->GetText(V::REntidad, 0), QString("Modelo Id"));
        const int f = FilaRel(*w, "118", "111", "SEM");
        QCOMPARE(f, 1);
        QCOMPARE(r->GetText(V::ROrden, f), QString("3"));
        QCOMPARE(r->GetText(V::RVianda, f), QString("Refrigerio frío"));
        QCOMPARE(r->GetText(V::RLugar, f), QString("COR001 Tráfico Córdoba"));
        QCOMPARE(r->GetText(V::RLugarOriginal, f), QString("COR001"));
        QVERIFY(r->GetText(V::RMarca, f).isEmpty());
        for (int c : {int(V::RId), int(V::REntidad), int(V::RViandaId), int(V::RMarca), int(V::RLugarOriginal)})
            QVERIFY(r->ColHidden(c));
        QCOMPARE(int(r->Efectivo(V::RLugar, f).tipo), int(TipoCelda::Combo));
        // The list is separated by tabs and begins with one, so its first entry is empty.
        QVERIFY(w->ListaLugares().startsWith("\tAGR002 Boletería Alta Gracia\t"));
        // Filling the grids must not count as the user's change, or leaving at once would ask
        // about unsaved work.
        QVERIFY(!w->HayCambiosSinGuardar());

        QCOMPARE(p.Llamadas("Modelos_Tramos_Calidades_Viandas_Consultar").value(0).argumentos,
                 (QStringList{QString::number(w->ModeloId), "ZOL", "01"}));
        QCOMPARE(p.Llamadas("Viandas_Tipos_Grilla").value(0).argumentos, (QStringList{"ZOL", "0"}));
    }

    // A section the server answers with fewer classes than the map has: the
    // next section starts its own row, the missing class stays empty.
    void unTramoCortoNoCorreLasCalidades()
    {
        PlanificacionDePrueba p;
        // The rewrite is set before AbrirModelo because Design sends the query. It changes the
        // name in that one call and lets the other texts through as they are; the procedure it
        // names answers with three sections.
        p.odbc.Reescribir = [](QString t) {
            return t.replace(QStringLiteral("{Call Modelos_Tramos_Calidades_Viandas_Consultar ("),
                             QStringLiteral("{Call Prueba_TramosCortos ("));
        };
        auto w = AbrirModelo(p);
        vaSpread* t = w->grdTramos;
        QCOMPARE(t->MaxRows(), 3);
        QCOMPARE(t->MaxCols(), 7);
        QCOMPARE(t->GetText(6, 0), QString("CAM"));
        QCOMPARE(t->GetText(7, 0), QString("SEM"));
        // The first three characters of origin and destination are the stop codes, so each row is
        // reduced to a text such as "101118".
        const QStringList filas = {t->GetText(V::TOrigen, 1).left(3) + t->GetText(V::TDestino, 1).left(3),
                                   t->GetText(V::TOrigen, 2).left(3) + t->GetText(V::TDestino, 2).left(3),
                                   t->GetText(V::TOrigen, 3).left(3) + t->GetText(V::TDestino, 3).left(3)};
        QCOMPARE(filas, (QStringList{"101118", "118111", "111110"}));
        QCOMPARE(t->GetText(7, 1), QString("REFRIGERIO Refrigerio frío"));
        QCOMPARE(t->GetText(6, 2), QString("CENA Cena caliente"));
        // Section 118 - 111 came without SEM. If the cells were filled just by counting, the next
        // section's data would slide into this gap and DESAYUNO would not be in row 3.
        QVERIFY(t->GetText(7, 2).isEmpty());
        QCOMPARE(t->Efectivo(7, 2).fondo, QColor(255, 255, 255));
        QCOMPARE(t->GetText(7, 3), QString("DESAYUNO Desayuno"));
        QCOMPARE(t->GetText(V::TOrden2, 3), QString("4"));
    }

    // A block taken with the keyboard over the stop columns acts on the classes only.
    void unBloqueConLasParadasSoloTomaCalidades()
    {
        PlanificacionDePrueba p;
        auto w = AbrirModelo(p);
        // The selection runs from the origin column to CAM. BloqueTramos must cut its left edge to
        // the first class, so both ends come out as 6.
        w->grdTramos->SetSelection(V::TOrigen, 1, 6, 1);
        const V::Bloque b = w->BloqueTramos();
        QCOMPARE(b.col, 6);
        QCOMPARE(b.col2, 6);
        Asignar(*w, "ALMUERZO", 1, 1, V::TOrigen, 7, "CHV002");
        QCOMPARE(w->grdTramos->GetText(V::TOrigen, 1), QString("101 - Retiro - Terminal de Ómnibus"));
        QCOMPARE(w->grdTramos->GetText(6, 1), QString("ALMUERZO Almuerzo"));
        QCOMPARE(w->grdTramos->GetText(7, 1), QString("ALMUERZO Almuerzo"));
        // Three stored rows and one for each of the two classes: 5. A row whose class is "ORIGEN"
        // would mean that a stop column's header had been taken for a class.
        QCOMPARE(w->grdRel->MaxRows(), 5);
        QCOMPARE(FilaRel(*w, "101", "118", "ORIGEN"), 0);
    }

    // One place for a block of three sections by two classes: six rows, new and stored.
    void asignarUnBloque()
    {
        PlanificacionDePrueba p;
        auto w = AbrirModelo(p);
        Asignar(*w, "CELIACO", 1, 3, 6, 7, "CHV002");
        // One picker for the whole block: six cells assigned, one place asked.
        QCOMPARE(Plataforma::GanchoModal::Abiertas(), QStringList{"frmLugaresDeEntrega"});
        vaSpread* r = w->grdRel;
        // The block covers 3 x 2 = 6 cells. Two of them had a stored meal and keep their rows, so
        // 3 + 4 = 7.
        QCOMPARE(r->MaxRows(), 7);
        QStringList marcas;
        for (const auto& [o, d, c] : {std::tuple{"101", "118", "CAM"}, {"101", "118", "SEM"}, {"118", "111", "CAM"},
                                      {"118", "111", "SEM"}, {"111", "110", "CAM"}, {"111", "110", "SEM"}}) {
            const int f = FilaRel(*w, o, d, c);
            QVERIFY2(f > 0, o);
            QCOMPARE(r->GetText(V::RLugar, f), QString("CHV002 Boletería Chivilcoy"));
            QCOMPARE(r->GetText(V::RVianda, f), QString("Vianda sin TACC"));
            marcas << r->GetText(V::RMarca, f);
        }
        // New rows are marked "I" and stored ones "U"; the two U are the stored 118 - 111 SEM and
        // 111 - 110 CAM, in the order of the list above.
        QCOMPARE(marcas, (QStringList{"I", "I", "I", "U", "U", "I"}));
        // The new row's order is the section's "Orden 2".
        QCOMPARE(r->GetText(V::ROrden, FilaRel(*w, "101", "118", "CAM")), QString("2"));
        QCOMPARE(r->GetText(V::REntidad, FilaRel(*w, "101", "118", "CAM")), QString::number(w->ModeloId));
        QCOMPARE(w->grdTramos->Efectivo(6, 2).fondo, ColorDeWindows(16752840));
        QVERIFY(w->HayCambiosSinGuardar());
    }

    // The user selects two sections of a class with the mouse and assigns a
    // meal: the cells then show the meal's colour, not the selection's; a
    // removal shows them white.
    void asignadasSeVenConElColorDeLaVianda()
    {
        PlanificacionDePrueba p;
        auto w = AbrirModelo(p);
        QVERIFY(Usuario::Mostrar(w.get()));
        vaSpread* t = w->grdTramos;
        const int cam = ColCalidad(*w, "CAM");
        QVERIFY(cam > 0);
        QVERIFY(Usuario::ClicCelda(w->grdViandas, V::VCodigo, FilaVianda(*w, "CELIACO")));
        QVERIFY(Usuario::ClicCelda(t, cam, 1));
        QVERIFY(Usuario::Tecla(QKeySequence(QStringLiteral("Shift+Down"))));
        QCOMPARE(t->SelBlockRow2(), 2);
        ElegirLugar("CHV002");
        QVERIFY(Usuario::Pulsar(w->cmdAsignar));
        const QColor celiaco = ColorDeWindows(16752840);
        // Efectivo tells the colour the cell has been given; this takes the pixel at the middle of
        // the cell as drawn, where a selection painted over it would show. The ink equals the
        // fill, so the text does not disturb the pixel.
        auto pintado = [&](int fila) {
            const QRect r = t->RectanguloCelda(cam, fila);
            return t->grab(r).toImage().pixelColor(r.width() / 2, r.height() / 2);
        };
        for (int fila : {1, 2}) {
            QCOMPARE(t->Efectivo(cam, fila).fondo, celiaco);
            QCOMPARE(pintado(fila), celiaco);
        }
        // The chosen meal's row, still selected, keeps its colour in sight.
        const QRect muestra = w->grdViandas->RectanguloCelda(V::VColor, FilaVianda(*w, "CELIACO"));
        QCOMPARE(w->grdViandas->grab(muestra).toImage().pixelColor(muestra.width() / 2, muestra.height() / 2), celiaco);
        QVERIFY(Usuario::ClicCelda(w->grdRel, V::ROrigen, 1));
        // A plain click reduces the block to this cell, so the removal whitens row 1 and leaves
        // row 2.
        QVERIFY(Usuario::ClicCelda(t, cam, 1));
        QVERIFY(Usuario::Pulsar(w->cmdQuitarAsignacion));
        QCOMPARE(pintado(1), QColor(255, 255, 255));
        QCOMPARE(pintado(2), celiaco);
    }

    // What stops an assignment before it changes the grids.
    void loQueDetieneUnaAsignacion()
    {
        PlanificacionDePrueba p;
        auto w = AbrirModelo(p);
        w->grdViandas->SetActiveCell(V::VCodigo, 1);
        w->grdTramos->SetSelection(6, 1, 6, 1);
        ElegirLugar(QString());   // closed by its frame
        w->cmdAsignar->click();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"No ha seleccionado un Lugar de Entrega, no se realizará la asignación"});
        QCOMPARE(w->grdRel->MaxRows(), 3);
        QVERIFY(w->grdTramos->GetText(6, 1).isEmpty());

        // Drops the first message and the record of the picker already opened, so the checks below
        // see the second attempt alone.
        Pruebas::LimpiarGanchos();
        // With no meal types there is none to assign. That check comes before the picker, so no
        // window is opened.
        w->grdViandas->SetMaxRows(0);
        w->cmdAsignar->click();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Debe seleccionar un Item de Vianda para ser asignado"});
        QVERIFY(Plataforma::GanchoModal::Abiertas().isEmpty());
    }

    // The marks as assignments, removals and place changes leave them, and
    // what the save sends for them (the first marked row carries -1).
    void lasMarcasYLoQueSeEnvia_data()
    {
        // A step is "A section class meal place" to assign, "Q section class" to remove and "L
        // origin destination class place" to change the place in its row. The section after A or Q
        // is a row number of grdTramos.
        QTest::addColumn<QStringList>("pasos");
        QTest::addColumn<QString>("marca");   // of the section 118 - 111 SEM, or 101 - 118 CAM for a new one
        QTest::addColumn<bool>("oculta");
        QTest::addColumn<QStringList>("llamadas");
        const QString ins = QStringLiteral("Ins 118 111 SEM %1 %2 -1");
        // Marked as changed, yet with the same meal and place there is nothing to send.
        QTest::newRow("guardada reasignada igual") << QStringList{"A 2 SEM REFRIGERIO COR001"} << "U" << false << QStringList();
        QTest::newRow("guardada con otro tipo")
            << QStringList{"A 2 SEM MERIENDA COR001"} << "U" << false << QStringList{ins.arg("MERIENDA", "COR001")};
        // The row is hidden and not deleted, because the save still needs its data for the Del
        // call.
        QTest::newRow("guardada quitada") << QStringList{"Q 2 SEM"} << "D" << true
                                          << QStringList{"Del 118 111 SEM REFRIGERIO COR001 -1"};
        // Assigning again over a removed row shows it and turns D into U; the save sends the new
        // meal alone, with no Del before it.
        QTest::newRow("quitada y reasignada") << QStringList{"Q 2 SEM", "A 2 SEM MERIENDA CHV002"} << "U" << false
                                              << QStringList{ins.arg("MERIENDA", "CHV002")};
        QTest::newRow("guardada con otro lugar")
            << QStringList{"L 118 111 SEM CHV002 Boletería Chivilcoy"} << "U" << false << QStringList{ins.arg("REFRIGERIO", "CHV002")};
        QTest::newRow("guardada con el mismo lugar")
            << QStringList{"L 118 111 SEM COR001 Tráfico Córdoba"} << "U" << false << QStringList();
        QTest::newRow("nueva") << QStringList{"A 1 CAM ALMUERZO CHV002"} << "I" << false
                               << QStringList{"Ins 101 118 CAM ALMUERZO CHV002 -1"};
        // A row that was not stored leaves nothing to delete on the server: no mark and no call.
        QTest::newRow("nueva y quitada") << QStringList{"A 1 CAM ALMUERZO CHV002", "Q 1 CAM"} << "" << false << QStringList();
        // The second assignment marks the new row U although it is not stored; the save still
        // sends an Ins, with the last meal.
        QTest::newRow("nueva reasignada") << QStringList{"A 1 CAM ALMUERZO CHV002", "A 1 CAM MERIENDA CHV002"} << "U" << false
                                          << QStringList{"Ins 101 118 CAM MERIENDA CHV002 -1"};
        QTest::newRow("nueva con otro lugar")
            << QStringList{"A 1 CAM ALMUERZO CHV002", "L 101 118 CAM COR001 Tráfico Córdoba"} << "I" << false
            << QStringList{"Ins 101 118 CAM ALMUERZO COR001 -1"};
        // The first marked row caused no call: the next call already carries 0.
        QTest::newRow("la primera marcada sin llamada")
            << QStringList{"A 2 SEM REFRIGERIO COR001", "Q 6 CAM"} << "U" << false
            << QStringList{"Del 154 148 CAM DESAYUNO COR001 0"};
        // The steps remove first and assign second, but the save follows the order of grdRel: the
        // row of 118 - 111 precedes that of 154 - 148, so its call goes first and carries the -1.
        QTest::newRow("en el orden de la grilla")
            << QStringList{"Q 6 CAM", "A 2 SEM MERIENDA COR001"} << "U" << false
            << QStringList{ins.arg("MERIENDA", "COR001"), "Del 154 148 CAM DESAYUNO COR001 0"};
    }
    void lasMarcasYLoQueSeEnvia()
    {
        QFETCH(QStringList, pasos);
        QFETCH(QString, marca);
        QFETCH(bool, oculta);
        QFETCH(QStringList, llamadas);
        PlanificacionDePrueba p;
        auto w = AbrirModelo(p);
        QString origen = "118", destino = "111", calidad = "SEM";
        for (const QString& paso : pasos) {
            // paso is cut at blanks, so x[0] is the letter: "A 2 SEM MERIENDA COR001" gives
            // section 2, class SEM, MERIENDA and COR001.
            const QStringList x = paso.split(' ');
            if (x[0] == "A") {
                const int col = ColCalidad(*w, x[2]);
                Asignar(*w, x[3], x[1].toInt(), x[1].toInt(), col, col, x[4]);
                // In these data a step on section 1 makes a new row, and the checks then look at
                // that row instead of 118 - 111 SEM.
                if (x[1] == "1")
                    origen = "101", destino = "118", calidad = x[2];
            } else if (x[0] == "Q") {
                Quitar(*w, x[1].toInt(), ColCalidad(*w, x[2]));
            } else {
                const int f = FilaRel(*w, x[1], x[2], x[3]);
                QVERIFY(f > 0);
                // A place's text has blanks of its own, so the pieces from the fifth on are joined
                // again: "CHV002 Boletería Chivilcoy".
                CambiarLugar(*w, f, x.mid(4).join(' '));
            }
        }
        const int f = FilaRel(*w, origen, destino, calidad);
        QCOMPARE(f > 0 ? w->grdRel->GetText(V::RMarca, f) : QString(), marca);
        QCOMPARE(f > 0 && w->grdRel->RowHidden(f), oculta);
        p.odbc.Textos.clear();
        QVERIFY(w->Grabar());
        QCOMPARE(LlamadasModelo(p, *w), llamadas);
        QCOMPARE(Pruebas::TextosMostrados(), QStringList());
    }

    // Every shown row needs a place; a removed one goes without.
    void ellugarDeEntregaEsRequerido()
    {
        PlanificacionDePrueba p;
        auto w = AbrirModelo(p);
        Activar(w.get());
        const int f = FilaRel(*w, "111", "110", "CAM");
        // Empties the place of a stored row, which makes the save stop before any Ins and put the
        // active cell on the missing place.
        CambiarLugar(*w, f, QString());
        QVERIFY(!w->Grabar());
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"El lugar de entrega es requerido para todos los tramos."});
        QCOMPARE(w->grdRel->ActiveRow(), f);
        QCOMPARE(w->grdRel->ActiveCol(), int(V::RLugar));
        QVERIFY(p.Llamadas("Modelos_Tramos_Calidades_Viandas_Ins").isEmpty());
        QVERIFY(w->isVisible());

        Pruebas::LimpiarGanchos();
        // Row 3 and column 6 are the same section, 111 - 110 CAM. Once removed, its empty place no
        // longer stops the save; the Del goes out with the place blank, hence two spaces in the
        // expected text.
        Quitar(*w, 3, 6);
        QVERIFY(w->Grabar());
        QCOMPARE(LlamadasModelo(p, *w), QStringList{"Del 111 110 CAM CENA  -1"});
        QCOMPARE(Meals(p), QString("2-3 SEM REFRIGERIO COR001, 6-7 CAM DESAYUNO COR001"));
    }

    // A refused row stops the save (the server's answer, an error, its own
    // check when another user annulled the meal type meanwhile; a removal
    // refused too): its message alone, what went before it stored and
    // counted in the editor, the window open with the rest still marked;
    // "&Aceptar" again sends only what is left.
    void unaFilaRechazadaYElReintento_data()
    {
        // procedimiento and llamada say which call is refused, counted among the calls to that
        // procedure. cantidad is the number of meals stored after the refusal. The save sends the
        // removal first, then ALMUERZO, then MERIENDA: from 3 meals, refusing the removal leaves
        // 3, refusing ALMUERZO 2 and refusing MERIENDA 3.
        QTest::addColumn<QString>("procedimiento");
        QTest::addColumn<int>("forma");   // -1: another user annuls MERIENDA before the second meal
        QTest::addColumn<int>("llamada");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QStringList>("reintento");
        QTest::addColumn<QString>("cantidad");
        using F = RechazoServidor::Forma;
        const QString ins = "Modelos_Tramos_Calidades_Viandas_Ins", del = "Modelos_Tramos_Calidades_Viandas_Del";
        // The retry is a save of its own: its first call carries -1 again, and what went through
        // before is not repeated.
        QTest::newRow("la baja, con su respuesta")
            << del << int(F::Respuesta) << 1 << "No se pudo grabar el tipo de vianda"
            << QStringList{"Del 154 148 CAM DESAYUNO COR001 -1", "Ins 101 118 CAM ALMUERZO CHV002 0",
                           "Ins 110 155 CAM MERIENDA CHV002 0"}
            << "3";
        QTest::newRow("la primera alta, con un error")
            << ins << int(F::Error) << 1 << "Otro planificador cambió las viandas"
            << QStringList{"Ins 101 118 CAM ALMUERZO CHV002 -1", "Ins 110 155 CAM MERIENDA CHV002 0"} << "2";
        QTest::newRow("la segunda alta, con su respuesta")
            << ins << int(F::Respuesta) << 2 << "No se pudo grabar el tipo de vianda"
            << QStringList{"Ins 110 155 CAM MERIENDA CHV002 -1"} << "3";
        QTest::newRow("otro usuario anula la merienda")
            << ins << -1 << 2 << "El tipo de vianda no existe o está anulado" << QStringList{"Ins 110 155 CAM MERIENDA CHV002 -1"}
            << "3";
    }
    void unaFilaRechazadaYElReintento()
    {
        QFETCH(QString, procedimiento);
        QFETCH(int, forma);
        QFETCH(int, llamada);
        QFETCH(QString, mensaje);
        QFETCH(QStringList, reintento);
        QFETCH(QString, cantidad);
        PlanificacionDePrueba p;
        auto e = AbrirEditor(p, "ZOL", "2001");
        QCOMPARE(e->txtCantViandas->text(), QString("3"));
        QVERIFY(Usuario::Mostrar(e.get()));
        // Filled inside the script, while the window is open, and compared after the editor's
        // button returns.
        QStringList primera, segunda, mensajes;
        QString cantidadTrasElRechazo, guardadasTrasElRechazo;
        bool abierta = false;
        Plataforma::GanchoModal::Guionar("frmAsignacionViandas", [&](QWidget* d) {
            auto* w = qobject_cast<V*>(d);
            QVERIFY(w);
            Asignar(*w, "ALMUERZO", 1, 1, 6, 6, "CHV002");
            Asignar(*w, "MERIENDA", 4, 4, 6, 6, "CHV002");
            Quitar(*w, 6, 6);
            p.odbc.Textos.clear();
            {
                // One of the two hooks is built according to forma, and the block ends their life
                // before the retry, which has to reach the server undisturbed.
                std::optional<RechazoServidor> r;
                std::optional<AntesDeLlamada> otro;
                if (forma < 0)
                    otro.emplace(procedimiento, [&] {
                            p.Sql("UPDATE ViandasTipos SET Anulado = 1 WHERE Empresa = 'ZOL' AND Codigo = 'MERIENDA'");
                        }).SoloLaVez(llamada);
                else
                    r.emplace(procedimiento, "Otro planificador cambió las viandas", RechazoServidor::Forma(forma)).DesdeLaLlamada(llamada);
                QVERIFY(Usuario::Pulsar(w->cmdAceptar));
            }
            primera = LlamadasModelo(p, *w);
            // Taken out, not just read, so that the last check can demand that the retry shows no
            // message.
            mensajes = Pruebas::TomarTextosMostrados();
            cantidadTrasElRechazo = e->txtCantViandas->text();
            guardadasTrasElRechazo = Meals(p);
            abierta = w->isVisible();
            // The meal type is made live again for the retry; in the rows of data that did not
            // annul it, this changes nothing.
            p.Sql("UPDATE ViandasTipos SET Anulado = 0 WHERE Empresa = 'ZOL' AND Codigo = 'MERIENDA'");
            p.odbc.Textos.clear();
            QVERIFY(Usuario::Pulsar(w->cmdAceptar));
            segunda = LlamadasModelo(p, *w);
        });
        QVERIFY(Pestana(e->tabModelos, 1));
        QVERIFY(Usuario::Pulsar(e->CmdTiposViandas));
        QCOMPARE(mensajes, QStringList{mensaje});
        QVERIFY(abierta);
        QCOMPARE(cantidadTrasElRechazo, cantidad);
        // Meals joins with a comma and a blank, so the pieces of the split are the stored meals,
        // and the editor's count must be theirs.
        QCOMPARE(guardadasTrasElRechazo.split(", ").size(), cantidad.toInt());
        QCOMPARE(segunda, reintento);
        QCOMPARE(Pruebas::TextosMostrados(), QStringList());
        QCOMPARE(e->txtCantViandas->text(), QString("4"));
        QCOMPARE(Meals(p), QString("1-2 CAM ALMUERZO CHV002, 2-3 SEM REFRIGERIO COR001, 3-4 CAM CENA CHV002, "
                                   "4-5 CAM MERIENDA CHV002"));
        Q_UNUSED(primera);
    }

    // Set in the editor, saved, and found again when the window reopens.
    void grabarYReabrir()
    {
        PlanificacionDePrueba p;
        auto e = AbrirEditor(p, "ZOL", "3001");
        Plataforma::GanchoModal::Guionar("frmAsignacionViandas", [&](QWidget* d) {
            auto* w = qobject_cast<V*>(d);
            QCOMPARE(w->txtCodigo->text(), QString("3001"));
            Asignar(*w, "ALMUERZO", 1, 1, ColCalidad(*w, "CAM"), ColCalidad(*w, "CAM"), "CHV002");
            QVERIFY(w->Grabar());
            QVERIFY(!w->isVisible());
        });
        e->CmdTiposViandas->click();
        QCOMPARE(e->txtCantViandas->text(), QString("4"));
        QString celda;
        Plataforma::GanchoModal::Guionar("frmAsignacionViandas", [&](QWidget* d) {
            auto* w = qobject_cast<V*>(d);
            celda = w->grdTramos->GetText(ColCalidad(*w, "CAM"), 1);
            w->cmdCancelar->click();
        });
        // The second opening loads the grids again, so the cell read in the script shows that the
        // meal was stored and not just kept in the first window.
        e->CmdTiposViandas->click();
        QCOMPARE(celda, QString("ALMUERZO Almuerzo"));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList());
    }

    // Nothing marked: no call, the count stays, the window closes.
    void sinMarcasNoLlama()
    {
        PlanificacionDePrueba p;
        auto e = AbrirEditor(p, "ZOL", "2001");
        // A count the model does not have, since 2001 has 3 meals. If the save wrote the count
        // with nothing marked, the 9 would be lost.
        e->txtCantViandas->setText("9");
        Plataforma::GanchoModal::Guionar("frmAsignacionViandas", [&](QWidget* d) {
            QVERIFY(qobject_cast<V*>(d)->Grabar());
        });
        p.odbc.Textos.clear();
        e->CmdTiposViandas->click();
        QVERIFY(p.Llamadas("Modelos_Tramos_Calidades_Viandas_Ins").isEmpty());
        QCOMPARE(e->txtCantViandas->text(), QString("9"));
    }

    // Leaving with changes asks, by "&Cancelar" and by the frame alike.
    void salirConCambiosPregunta_data()
    {
        QTest::addColumn<bool>("cambios");
        QTest::addColumn<bool>("porElMarco");
        QTest::addColumn<int>("respuesta");
        QTest::addColumn<bool>("abierta");
        // No question is asked here, so the answer No has no effect and the window closes.
        QTest::newRow("sin cambios") << false << false << int(vb::vbNo) << false;
        QTest::newRow("cancelar, no") << true << false << int(vb::vbNo) << true;
        QTest::newRow("cancelar, sí") << true << false << int(vb::vbYes) << false;
        QTest::newRow("marco, no") << true << true << int(vb::vbNo) << true;
        QTest::newRow("marco, sí") << true << true << int(vb::vbYes) << false;
    }
    void salirConCambiosPregunta()
    {
        QFETCH(bool, cambios);
        QFETCH(bool, porElMarco);
        QFETCH(int, respuesta);
        QFETCH(bool, abierta);
        PlanificacionDePrueba p;
        auto w = AbrirModelo(p);
        Activar(w.get());
        if (cambios) {
            w->grdTramos->SetSelection(6, 1, 6, 1);
            w->cmdQuitarAsignacion->click();   // an empty cell cleared: a change all the same
        }
        // The answer is set beforehand because the message box is shown inside close() or click().
        Plataforma::GanchoMensajes::Responder(respuesta);
        if (porElMarco)
            w->close();
        else
            w->cmdCancelar->click();
        QCOMPARE(w->isVisible(), abierta);
        const auto cajas = Plataforma::GanchoMensajes::Mostrados();
        QCOMPARE(cajas.size(), cambios ? 1 : 0);
        if (cambios) {
            QCOMPARE(cajas[0].texto,
                     QString("Se perderán los cambios que no haya guardado.\r\n\r\n¿Está seguro de que desea salir?"));
            QCOMPARE(cajas[0].titulo, QString("Advertencia"));
            QCOMPARE(cajas[0].botones, int(vb::vbYesNo));
            QCOMPARE(cajas[0].icono, int(vb::vbQuestion));
        }
        QCOMPARE(p.Valor("SELECT count(*) FROM ModelosViandas WHERE Modelo = '2001'"), QString("3"));
    }

    // A dated service: its calls, the removal before the new meal of a
    // changed stored row in one text, the date as month/day/year.
    void unServicio()
    {
        PlanificacionDePrueba p;
        const ServicioDemo s = Servicio2001(p);
        QVERIFY(s.id > 0);
        auto w = AbrirServicio(s);
        QCOMPARE(w->FrmTramos->title(), QString("Tramos del Servicio"));
        QCOMPARE(w->frmEncabezado->title(), QString("Servicio"));
        QCOMPARE(w->lblFecha->text(), QString("Fecha"));
        QCOMPARE(w->txtFecha->text(), s.fecha);
        QCOMPARE(w->grdRel->GetText(V::REntidad, 0), QString("Servicio Id"));
        QCOMPARE(Pruebas::TextosMostrados().join("|"), QString());
        QCOMPARE(w->grdRel->MaxRows(), 3);
        QCOMPARE(w->grdTramos->GetText(7, 2), QString("REFRIGERIO Refrigerio frío"));
        // Read before the assignment: this Id is the first argument expected in the Del of the
        // changed row.
        const QString id = w->grdRel->GetText(V::RId, FilaRel(*w, "118", "111", "SEM"));
        Asignar(*w, "MERIENDA", 2, 2, 7, 7, "CHV002");   // stored: its Id goes first
        Asignar(*w, "ALMUERZO", 1, 1, 6, 6, "CHV002");
        Asignar(*w, "CELIACO", 1, 1, 6, 6, "CHV002");    // added and assigned again: no Id
        p.odbc.Textos.clear();
        QVERIFY(w->Grabar());
        // The window shows day/month/year and the call takes month/day/year. mid(3, 2) is the
        // month, left(2) the day and mid(6) the year with the time, so a text that begins "25/12/"
        // becomes one that begins "12/25/".
        const QString fecha = s.fecha.mid(3, 2) + "/" + s.fecha.left(2) + "/" + s.fecha.mid(6);
        const QString sid = QString::number(s.id);
        QCOMPARE(p.Llamadas("Servicios_Tramos_Calidades_Viandas_Del").size(), 1);
        // The Del names the stored row by its Id, but its meal and place are already the new ones,
        // 5 and CHV002, the same as in the Ins that follows.
        QCOMPARE(p.Llamadas("Servicios_Tramos_Calidades_Viandas_Del").value(0).argumentos,
                 (QStringList{id, sid, "118", "111", "SEM", "5", "CHV002", "ZOL", "SUPERV", fecha}));
        // Two meals and not three: ALMUERZO was replaced by CELIACO in the same unsaved row before
        // the save, so it is not sent.
        const auto ins = p.Llamadas("Servicios_Tramos_Calidades_Viandas_Ins");
        QCOMPARE(ins.size(), 2);
        QCOMPARE(ins.value(0).argumentos, (QStringList{sid, "118", "111", "SEM", "5", "CHV002", "ZOL", "SUPERV", fecha}));
        QCOMPARE(ins.value(1).argumentos, (QStringList{sid, "101", "118", "CAM", "6", "CHV002", "ZOL", "SUPERV", fecha}));
        // The removal and the new meal of the changed row share one text.
        const QList<LlamadaVista> juntas = LlamadasDe(p.odbc.Textos.value(0));
        QCOMPARE(juntas.size(), 2);
        QCOMPARE(juntas.value(0).procedimiento, QString("Servicios_Tramos_Calidades_Viandas_Del"));
        QCOMPARE(juntas.value(1).procedimiento, QString("Servicios_Tramos_Calidades_Viandas_Ins"));
        QCOMPARE(p.Valor(QStringLiteral("SELECT group_concat(v.Origen || '-' || v.Destino || ' ' || v.Calidad || ' ' || t.Codigo, ', ') "
                                        "FROM (SELECT * FROM ServiciosViandas WHERE ServicioId = %1 ORDER BY Origen, Calidad) v "
                                        "JOIN ViandasTipos t ON t.Id = v.ViandaTipoId")
                             .arg(s.id)),
                 QString("101-118 CAM CELIACO, 111-110 CAM CENA, 118-111 SEM MERIENDA, 154-148 CAM DESAYUNO"));
    }

    // A refused row of a service stops the save (an error in its meal or
    // in the removal that goes with it, its own check when another user
    // annulled the meal type meanwhile): the refusal alone, the rows that
    // went stored, the changed row's removal and meal both or neither; the
    // window stays open, and the next "&Aceptar" sends only what is left.
    void unServicioRechazadoYElReintento_data()
    {
        QTest::addColumn<QString>("procedimiento");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("la vianda cambiada") << "Servicios_Tramos_Calidades_Viandas_Ins" << "Otro planificador cambió las viandas";
        QTest::newRow("la baja de la cambiada") << "Servicios_Tramos_Calidades_Viandas_Del" << "Otro planificador cambió las viandas";
        // An empty procedure selects the other way of refusing: the meal type is annulled just
        // before its Ins.
        QTest::newRow("otro usuario anula la merienda") << "" << "El tipo de vianda no existe o está anulado";
    }
    void unServicioRechazadoYElReintento()
    {
        QFETCH(QString, procedimiento);
        QFETCH(QString, mensaje);
        PlanificacionDePrueba p;
        const ServicioDemo s = Servicio2001(p);
        QVERIFY2(s.id > 0, "la demo no tiene un servicio venidero del 2001 con viandas");
        auto w = AbrirServicio(s);
        const QString guardadas = QStringLiteral("SELECT group_concat(v.Origen || '-' || v.Destino || ' ' || v.Calidad || ' ' || t.Codigo, ', ') "
                                                 "FROM (SELECT * FROM ServiciosViandas WHERE ServicioId = %1 ORDER BY Origen, Calidad) v "
                                                 "JOIN ViandasTipos t ON t.Id = v.ViandaTipoId")
                                      .arg(s.id);
        // What is stored before the change, to compare with after the refusal and, with one meal
        // replaced, after the retry.
        const QString antes = p.Valor(guardadas);
        Asignar(*w, "MERIENDA", 2, 2, 7, 7, "CHV002");   // the stored REFRIGERIO of 118 - 111 changed
        p.odbc.Textos.clear();
        {
            std::optional<RechazoServidor> r;
            std::optional<AntesDeLlamada> otro;
            if (procedimiento.isEmpty())
                otro.emplace("Servicios_Tramos_Calidades_Viandas_Ins", [&] {
                    p.Sql("UPDATE ViandasTipos SET Anulado = 1 WHERE Empresa = 'ZOL' AND Codigo = 'MERIENDA'");
                });
            else
                r.emplace(procedimiento, mensaje, RechazoServidor::Forma::Error);
            QVERIFY(Usuario::Pulsar(w->cmdAceptar));
        }
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{mensaje});
        QVERIFY(w->isVisible());
        // Equal to the start: when the Ins is refused, the removal sent with it must not remain,
        // or the section would have lost its REFRIGERIO.
        QCOMPARE(p.Valor(guardadas), antes);
        QCOMPARE(w->grdRel->GetText(V::RVianda, FilaRel(*w, "118", "111", "SEM")), QString("Merienda"));
        p.Sql("UPDATE ViandasTipos SET Anulado = 0 WHERE Empresa = 'ZOL' AND Codigo = 'MERIENDA'");
        QVERIFY(Usuario::Pulsar(w->cmdAceptar));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList());
        QVERIFY(!w->isVisible());
        QCOMPARE(p.Valor(guardadas), QString(antes).replace("118-111 SEM REFRIGERIO", "118-111 SEM MERIENDA"));
    }

    // The picker: the company's agencies, searched as typed; Cancelar and the frame cancel.
    void elSelectorDeLugares()
    {
        PlanificacionDePrueba p;
        frmLugaresDeEntrega l;
        l.Empresa = "ZOL";
        l.Cargar();
        l.CargarGrilla();
        QCOMPARE(l.windowTitle(), QString("Seleccionar Lugar de Entrega"));
        QVERIFY(l.grd->MaxRows() > 10);
        QCOMPARE(l.grd->GetText(1, 0), QString("Código"));
        QCOMPARE(l.grd->GetText(1, 1), QString("AGR002"));
        QCOMPARE(l.grd->GetText(2, 1), QString("Boletería Alta Gracia"));
        QCOMPARE(l.grd->ActiveRow(), 1);
        Activar(&l);
        l.cmdAceptar->click();
        // Accion is how the caller learns the result: 0 for a place accepted, 1 for a cancel by
        // the button or by the frame.
        QCOMPARE(l.Accion, 0);
        QVERIFY(!l.isVisible());

        for (const bool marco : {false, true}) {
            frmLugaresDeEntrega c;
            c.Empresa = "ZOL";
            c.Cargar();
            c.CargarGrilla();
            Activar(&c);
            if (marco)
                c.close();
            else
                c.cmdCancelar->click();
            QCOMPARE(c.Accion, 1);
        }
    }

    // "Ver Items" shows the items of that meal type.
    void losItemsDeUnTipo()
    {
        PlanificacionDePrueba p;
        auto w = AbrirModelo(p);
        QString vianda;
        QStringList items;
        Plataforma::GanchoModal::Guionar("frmAsignacionViandas_Consulta", [&](QWidget* d) {
            auto* c = qobject_cast<frmAsignacionViandas_Consulta*>(d);
            vianda = c->lblVianda->text();
            for (int f = 1; f <= c->grd->MaxRows(); ++f)
                items << c->grd->GetText(2, f);
            c->cmdCancelar->click();
        });
        // The signal is emitted directly with the button's column and the meal's row; the script
        // reads the window it opens and closes it again.
        emit w->grdViandas->ButtonClicked(V::VItems, FilaVianda(*w, "CENA"), 0);
        QCOMPARE(vianda, QString("CENA - Cena caliente"));
        QCOMPARE(items, (QStringList{"Plato caliente del día", "Ensalada", "Postre", "Agua mineral"}));
        // A click in another column must open nothing, so the list of opened windows still has its
        // one entry.
        emit w->grdViandas->ButtonClicked(V::VDescripcion, 1, 0);
        QCOMPARE(Plataforma::GanchoModal::Abiertas(), QStringList{"frmAsignacionViandas_Consulta"});
    }
};

} // namespace tst_ViandasModeloInterno

using tst_ViandasModeloInterno::PruebaViandasModelo;
ZOLM_PRUEBA(PruebaViandasModelo)
#include "tst_ViandasModelo.moc"
