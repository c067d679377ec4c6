/*
 * Shows each person's services as bars on an hour grid, with a half-height row under each person
 * for the colours of their day states. A query leaves its results in the shared ClsAplicacion
 * object; Disenio reads the default state text, LlenarDiagrama turns the next result set into rows
 * and bars, and PintarEstadosDia consumes what follows, so these steps must keep that order. Rows
 * are found again by the person's key in a hidden-key column and by the mark in the order column.
 * A bar's text is its service key, which Seleccion uses to load the detail panel and enable the
 * assignment buttons.
 */
#include "frmGrillaPersonal.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <climits>

#include "GrillaDiagrama.h"
#include "frmGrillaPersonalReporte.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/TeclasVb.h"
#include "platform/fpDateTime.h"
#include "platform/vaSpread.h"
#include "ui/Formulario.h"
#include "ui/RegistroVentanas.h"
#include "ui/clsGrilla.h"

namespace {
namespace frmGrillaPersonalInterno {

// With four leading columns the first hour cell is column 5, which is why the code below tests
// against kRotulos + 1.
constexpr int kRotulos = 4;
constexpr int kNombre = 1, kPareja = 2, kOrden = 3, kPersonal = 4;
const QColor kParejaA(212, 255, 255);
const QColor kParejaB(255, 255, 212);
const QColor kOrdenDos(252, 212, 212);
const QColor kSinPareja(212, 212, 212);

// A day as the server sends it: "yyyy-mm-dd" (with or without a time) or "dd/mm/yyyy".
QDate Dia(const QString& texto)
{
    // The first ten characters drop any time: "2026-12-14 00:00:00" is read as "2026-12-14". Text
    // in neither form gives an invalid date, which the caller must test for.
    const QString t = texto.trimmed();
    QDate d = QDate::fromString(t.left(10), QStringLiteral("yyyy-MM-dd"));
    if (!d.isValid())
        d = QDate::fromString(t.left(10), QStringLiteral("dd/MM/yyyy"));
    return d;
}

} // namespace frmGrillaPersonalInterno
} // namespace

// The two bar colours have to stay different from each other, because Seleccion tells an
// out-of-line service only by comparing the cell's background with ColorBarraFueraDeLinea.
frmGrillaPersonal::frmGrillaPersonal(QWidget* padre)
    : DiagramaAsignacion(padre, QStringLiteral("Diagrama Personal"),
                         {.Grilla = "grdPersonal",
                          .Rotulos = frmGrillaPersonalInterno::kRotulos,
                          .FormLlamador = 2,
                          .CodigoCalidad = "lblCodCalidad",
                          .MensajesPorCampo = true,
                          .PreguntaUnidad = "El Servicio ya tiene asignado una unidad.  ¿Desea cambiarla?",
                          .IconoPregunta = vb::vbCritical}),
      ColorBarra(ColorDeWindows(65280)), ColorBarraFueraDeLinea(ColorDeWindows(65281)), ColorCeldaLibre(232, 232, 232)
{
    lblLegajo = Control<QLabel>("lblLegajo");
    lblLegajo->setFrameShape(QFrame::StyledPanel);
    lblAyudaPersonal = Control<QLabel>("lblAyudaPersonal");
    // Wide enough for seven digits, the length of the piece AyudaDeCelda cuts from the key under
    // the pointer.
    lblAyudaPersonal->setMinimumWidth(lblAyudaPersonal->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 8);
    lblBusqueda = Control<QLabel>("lblBusqueda");
    lblBusqueda->setMinimumWidth(lblBusqueda->fontMetrics().horizontalAdvance(QStringLiteral("Domínguez, Rubén")));
    cmdEstados = Control<QPushButton>("cmdEstados", QStringLiteral("&Estados"));
    cmdEstados->setToolTip(QStringLiteral("Estados del personal"));
    // Takes no place in the layout, yet it stays among the labels that EtiquetasDelPanel returns.
    lblChasis->setParent(fraParametros);
    lblChasis->hide();

    namespace F = Formulario;
    PonerDatos(F::Campos({{"Servicio", lblServicio, "Legajo", lblLegajo},
                          {"Fecha Salida", lblFecha, "Empresa", lblEmpresaServicio},
                          {"Calidad", F::Control(lblCalidad).Ocupa(3)},
                          {cmdAsignarInterno, F::Fila({F::Control(lblInterno).Estira(1), lblEmpresaChasis}).Ocupa(3)}})
                   .Espaciado(4, 2),
               {cmdAsignarPersonal, cmdEstados, cmdImprimir});
    PonerDiagrama(lblAyudaPersonal, {Control<QLabel>("lblTituloBusqueda", QStringLiteral("Búsqueda:")), lblBusqueda});

    connect(cmdImprimir, &QPushButton::clicked, this, [this] {
        frmGrillaPersonalReporte impresion(this);
        impresion.Fijar("EmpresaSeleccionada", EmpresaSeleccionada);
        impresion.FechaDesde = FechaDesde;
        impresion.FechaHasta = FechaHasta;
        Plataforma::MostrarModal(&impresion);
    });
    connect(cmdEstados, &QPushButton::clicked, this, &frmGrillaPersonal::AbrirEstados);
    connect(Grilla, &GrillaDiagrama::CambioCelda, this, &frmGrillaPersonal::Seleccion);
    connect(Grilla, &GrillaDiagrama::Tecleo, this, &frmGrillaPersonal::BuscarPersona);
    // Bloque searches this column only, so every lookup of a person's rows depends on it.
    Grilla->SetColumnaClave(frmGrillaPersonalInterno::kPersonal);
    Grilla->SetTitulos({QStringLiteral("Personal")});
    Grilla->SetAltoPorDefecto(AltoFila);
    LimpiarPanel();
}

frmGrillaPersonal::~frmGrillaPersonal() = default;

bool frmGrillaPersonal::Form_Load()
{
    IniciarDiagrama();
    // Opened by a search, the search fills it.
    if (!m_buscando && Disenio())
        LlenarDiagrama(true);
    return true;
}

// Returns true only with the diagram's result set loaded and ready for LlenarDiagrama. The first
// set holds just the default state text, the second the people and their bars.
bool frmGrillaPersonal::Disenio()
{
    namespace I = frmGrillaPersonalInterno;
    ClsAplicacion& app = *Aplicacion();
    const Llamada llamada =
        LlamadaRango(QStringLiteral("frmGrillaPersonal_Design2"));
    // A false answer that still has columns is taken as an empty result and goes on; only one
    // without columns ends here, after the pending results have been used up.
    if (!app.ConsultarSQLMR(false, llamada, false) && app.FieldCount() == 0) {
        while (app.HayMasResultados()) {
        }
        return false;
    }
    TextoEstadoPorDefecto = app.cantidad() > 0 ? app.Campo(QStringLiteral("EstadoPorDefecto")) : QString();
    if (!app.HayMasResultados())
        return false;
    app.ConsultarSQLMR(false, Sentencia::Pendiente(), false);
    return true;
}

void frmGrillaPersonal::Buscar()
{
    // The flag covers just the Cargar call: Form_Load sees it and skips its own query and fill,
    // which would otherwise be done once there and again below.
    m_buscando = true;
    Cargar();
    m_buscando = false;
    if (!ValidarFechas())
        return;
    TomarRango();
    // The grid is prepared whatever Disenio answers, so a search without data does not keep the
    // rows of the previous one.
    const bool datos = Disenio();
    PrepararGrilla();
    if (datos)
        LlenarDiagrama(true);
}

void frmGrillaPersonal::LlenarDeNuevo()
{
    namespace I = frmGrillaPersonalInterno;
    // The search's own arguments: the company it was made for and its range.
    ClsAplicacion& app = *Aplicacion();
    // This call's first result set already holds the bars, so it goes straight to LlenarDiagrama;
    // TextoEstadoPorDefecto keeps the value Disenio read.
    const Llamada llamada =
        LlamadaRango(QStringLiteral("Personal_Diagrama_Grilla4"));
    app.ConsultarSQLMR(false, llamada, false);
    // Painting is still off when this returns; turning it on again is left to the caller.
    LlenarDiagrama(false);
}

// ---- filling

void frmGrillaPersonal::AgregarFilaEstado()
{
    namespace I = frmGrillaPersonalInterno;
    Grilla->SetMaxRows(Grilla->MaxRows() + 1);
    const int fila = Grilla->MaxRows();
    Grilla->SetTexto(I::kOrden, fila, MarcaEstado);
    Grilla->SetLineaInferior(fila, true);
}

// Closes the previous person with a state row before adding the new one, so the last person has
// none until LlenarDiagrama adds it. Three people of one row each give five rows here and a sixth
// at the end of the fill.
int frmGrillaPersonal::AgregarPersona(const QString& personal, const QString& nombre, const QString& orden, const QString& pareja)
{
    namespace I = frmGrillaPersonalInterno;
    if (Grilla->MaxRows() > 0)
        AgregarFilaEstado();
    Grilla->SetMaxRows(Grilla->MaxRows() + 1);
    const int fila = Grilla->MaxRows();
    Grilla->SetTexto(I::kPersonal, fila, personal);
    Grilla->SetTexto(I::kPareja, fila, pareja);
    Grilla->SetTexto(I::kOrden, fila, orden);
    Grilla->SetTexto(I::kNombre, fila, nombre);
    Grilla->SetFondoLibre(fila, ColorCeldaLibre);
    return fila;
}

// Adds one record, whose columns also say its kind: both negative, a person without a bar, added
// only if not yet present; both 999, a new person row without any lookup; anything else, a bar
// from Col1 to Col2.
void frmGrillaPersonal::AgregarRegistroDiagrama(const QString& personal, const QString& nombre, const QString& cadena,
                                                const QString& orden, int col1, int col2, bool fuera, const QString& pareja)
{
    namespace I = frmGrillaPersonalInterno;
    int primera, ultima;
    if (col1 < 0 && col2 < 0) {
        Grilla->Bloque(personal, &primera, &ultima);
        if (primera == 0)
            AgregarPersona(personal, nombre, orden, pareja);
        return;
    }
    if (col1 == 999 && col2 == 999) {
        AgregarPersona(personal, nombre, orden, pareja);
        return;
    }
    int s, e;
    // The server's columns are shifted by 3, so a Col1 of 2 is passed as 5, the first hour cell. A
    // bar refused here adds no row for its person, since the check comes before AgregarPersona.
    if (!CeldasDeBarra(col1 + 3, col2 + 3, &s, &e))
        return;
    Grilla->Bloque(personal, &primera, &ultima);
    if (primera == 0)
        AgregarPersona(personal, nombre, orden, pareja);
    // One free hour before the bar and the whole bar: a bar never covers another.
    int fila = FilaConLugar(personal, std::max(I::kRotulos + 1, s - 1), e);
    // The labels are written on whichever row was chosen: Bloque joins only consecutive rows with
    // the same key, so a row without it would drop out of the person's block.
    Grilla->SetTexto(I::kPersonal, fila, personal);
    Grilla->SetTexto(I::kNombre, fila, nombre);
    Grilla->SetTexto(I::kOrden, fila, orden);
    Grilla->SetTexto(I::kPareja, fila, pareja);
    if (!Grilla->TieneBarras(fila))
        Grilla->SetFondoLibre(fila, ColorCeldaLibre);
    const QColor color = fuera ? ColorBarraFueraDeLinea : ColorBarra;
    // Text and background share one colour, so the key is in the cell but can't be read on screen.
    Grilla->PintarBloque(fila, s, e, color, color, cadena);
}

// Finds a person as the user types. Setting the code to 0 tells the grid that the key was used;
// Escape with nothing typed is the one case that leaves it as it came.
void frmGrillaPersonal::BuscarPersona(int* codigo)
{
    namespace I = frmGrillaPersonalInterno;
    const QString antes = lblBusqueda->text();
    if (*codigo == Plataforma::Tecla::Escape && antes.isEmpty())
        return;   // the window's cancel
    const QString texto = clsGrilla::TextoTrasTecla(antes, *codigo);
    *codigo = 0;
    lblBusqueda->setText(texto);
    if (texto.isEmpty())
        return;
    for (int fila = 1; fila <= Grilla->MaxRows(); ++fila) {
        const QString legajo = Grilla->Texto(I::kPersonal, fila).trimmed();
        if (legajo.isEmpty() || EsFilaEstado(fila))
            continue;
        // A name matches anywhere, a number only from its start: "12" finds 1234 but not 5123. The
        // first match wins, and without one the active cell stays where it was.
        if (clsGrilla::Contiene(Grilla->Texto(I::kNombre, fila), texto) || legajo.startsWith(texto)) {
            // Column 1 is a label, so Seleccion returns at once and the detail panel does not
            // change while searching.
            Grilla->SetActiveCell(I::kNombre, fila);
            Grilla->SetTopRow(fila);
            return;
        }
    }
}

void frmGrillaPersonal::LlenarDiagrama(bool redibujar)
{
    namespace I = frmGrillaPersonalInterno;
    CursorEspera espera;
    lblBusqueda->clear();
    Grilla->SetReDraw(false);
    const Resultado datos(*Aplicacion());
    const int cPersonal = datos.Columna("Personal"), cNombre = datos.Columna("Nombre"), cCadena = datos.Columna("Cadena"),
              cOrden = datos.Columna("Orden"), cCol1 = datos.Columna("Col1"), cCol2 = datos.Columna("Col2"),
              cFuera = datos.Columna("ServicioFuera"), cPareja = datos.Columna("Pareja");
    for (int r = 1; r <= datos.Filas(); ++r) {
        const std::optional<int> c1 = Numero(datos.Vista(cCol1, r));
        const std::optional<int> c2 = c1 ? Numero(datos.Vista(cCol2, r)) : std::nullopt;
        const QStringView orden = datos.Vista(cOrden, r).trimmed(), pareja = datos.Vista(cPareja, r).trimmed();
        // Records with non-numeric columns are skipped; an empty order or pair is accepted, but
        // one with other text drops the record.
        if (!c1 || !c2 || (!orden.isEmpty() && !Numero(orden)) || (!pareja.isEmpty() && !Numero(pareja)))
            continue;
        AgregarRegistroDiagrama(datos.Vista(cPersonal, r).trimmed().toString(), datos.Texto(cNombre, r), datos.Texto(cCadena, r),
                                orden.toString(), *c1, *c2, datos.Vista(cFuera, r).trimmed() == QLatin1String("1"),
                                pareja.toString());
    }
    // Gives the last person their state row. It must come before PintarEstadosDia, which skips
    // anyone without one, and before the loop that sets the heights.
    AgregarFilaEstado();
    for (int f = 1; f <= Grilla->MaxRows(); ++f)
        Grilla->SetAltoFila(f, EsFilaEstado(f) ? AltoFila / 2 : AltoFila);
    ColorearNombres();
    PintarEstadosDia();
    InformarDudosos();
    if (redibujar)
        Grilla->SetReDraw(true);
}

bool frmGrillaPersonal::EsFilaEstado(int fila) const
{
    return Grilla->Texto(frmGrillaPersonalInterno::kOrden, fila) == MarcaEstado;
}

// Rows of a pair share a colour, and the two pair colours alternate as the pair number changes:
// pairs 7, 7, 9 get A, A, B. People without a pair are coloured by their order.
void frmGrillaPersonal::ColorearNombres()
{
    namespace I = frmGrillaPersonalInterno;
    QColor color = I::kSinPareja;
    QColor colorPareja;
    int ultimaPareja = INT_MIN;
    int pareja = 0;
    for (int f = 1; f <= Grilla->MaxRows(); ++f) {
        // State rows leave the pair cell empty, so the number carries over from above; having the
        // mark as their order, they also keep the colour of the person they belong to.
        const QString textoPareja = Grilla->Texto(I::kPareja, f).trimmed();
        if (!textoPareja.isEmpty())
            pareja = textoPareja.toInt();
        const QString orden = Grilla->Texto(I::kOrden, f).trimmed();
        if (!orden.isEmpty() && orden != MarcaEstado) {
            if (pareja > 0) {
                if (pareja != ultimaPareja) {
                    colorPareja = !colorPareja.isValid() || colorPareja == I::kParejaB ? I::kParejaA : I::kParejaB;
                    ultimaPareja = pareja;
                }
                color = colorPareja;
            } else {
                color = orden == QLatin1String("2") ? I::kOrdenDos : I::kSinPareja;
            }
        }
        Grilla->SetColoresRotulo(I::kNombre, f, color, QColor());
    }
}

// Paints the state row under each person from the result set after the bars. Records with an
// unreadable date or colour, an unknown person or a day outside the range are skipped.
void frmGrillaPersonal::PintarEstadosDia()
{
    namespace I = frmGrillaPersonalInterno;
    ClsAplicacion& app = *Aplicacion();
    if (!app.HayMasResultados())
        return;
    if (app.ConsultarSQLMR(false, Sentencia::Pendiente(), false)) {
        const Resultado datos(app);
        const int cLegajo = datos.Columna("Legajo"), cColor = datos.Columna("Color"), cFecha = datos.Columna("Fecha"),
                  cDescripcion = datos.Columna("Descripcion");
        for (int r = 1; r <= datos.Filas(); ++r) {
            const QDate dia = I::Dia(datos.Texto(cFecha, r));
            const std::optional<int> color = Numero(datos.Vista(cColor, r));
            if (!dia.isValid() || !color)
                continue;
            // A day before the range is no day of it.
            const qint64 desde = FechaDesde.daysTo(dia);
            if (desde < 0)
                continue;
            int primera, ultima;
            Grilla->Bloque(datos.Vista(cLegajo, r).trimmed().toString(), &primera, &ultima);
            // The state row is the one right below the person's last row, however many rows their
            // bars take up.
            if (primera == 0 || ultima + 1 > Grilla->MaxRows() || !EsFilaEstado(ultima + 1))
                continue;
            // Day 0 starts at column 5 and day 2 at 5 + 48 = 53, painted through 76, the whole 24
            // hours.
            const int celda = Grilla->ColumnaDeDia(int(desde));
            if (celda > Grilla->MaxCols())
                continue;
            const QColor fondo = ColorDeWindows(*color);
            // The description is hidden in its own colour; AyudaDeCelda shows it as the tooltip.
            Grilla->PintarBloque(ultima + 1, celda, celda + 23, fondo, fondo, datos.Vista(cDescripcion, r));
        }
    }
    // Uses up whatever result sets remain, so none is left pending when the next query is made.
    while (app.HayMasResultados()) {
    }
}

// ---- selection and detail

void frmGrillaPersonal::Seleccion(int col, int fila)
{
    if (col < frmGrillaPersonalInterno::kRotulos + 1)
        return;
    lblFueraDeLinea->setText(Grilla->Fondo(col, fila) == ColorBarraFueraDeLinea ? QStringLiteral("1") : QStringLiteral("0"));
    if (EsFilaEstado(fila)) {
        cmdAsignarInterno->setEnabled(false);
        cmdAsignarPersonal->setEnabled(false);
        // Forgetting the key makes the next bar chosen load its detail again, even if it is the
        // same one.
        ClaveCargada.clear();
        return;
    }
    lblInfo->setText(Grilla->Texto(col, fila));
    if (!lblInfo->text().trimmed().isEmpty()) {
        CargarDetalleBarra();
        cmdAsignarInterno->setEnabled(true);
        cmdAsignarPersonal->setEnabled(true);
        return;
    }
    // Needed because the panel is emptied below: with the old key kept, going back to the same bar
    // would return early from CargarDetalleBarra and leave the panel blank.
    ClaveCargada.clear();
    grdCaminos->SetMaxRows(0);
    LimpiarPanel();
    cmdAsignarInterno->setEnabled(false);
    cmdAsignarPersonal->setEnabled(false);
}

void frmGrillaPersonal::CargarDetalleBarra()
{
    // All the hour cells of a bar hold the same key, so moving along it does not repeat the query.
    if (lblInfo->text() == ClaveCargada)
        return;
    ClaveCargada = lblInfo->text();
    CargarDetalle(ClaveCargada);
}

Llamada frmGrillaPersonal::LlamadaDetalle(const QString& clave) const
{
    return Llamada(QStringLiteral("Personal_Diagrama_Consulta2")).Texto(clave).Texto(EmpresaDeLlamadas(clave));
}

QList<QLabel*> frmGrillaPersonal::EtiquetasDelPanel() const
{
    return DiagramaAsignacion::EtiquetasDelPanel() << lblEmpresaServicio << lblChasis << lblLegajo;
}

void frmGrillaPersonal::DetalleCargado()
{
    // The person whose bar was chosen, in red among the crew.
    const QString legajo = lblLegajo->text().trimmed();
    const std::pair<QLabel*, QLabel*> roles[] = {
        {lblLegConductor1, lblConductor1}, {lblLegConductor2, lblConductor2}, {lblLegAzafata, lblAzafata}};
    // An empty number is never compared, as it would match the first crew place left empty.
    for (const auto& [numero, nombre] : roles)
        if (!legajo.isEmpty() && numero->text().trimmed() == legajo) {
            nombre->setStyleSheet(QStringLiteral("color: #ff0000;"));
            break;
        }
}

QString frmGrillaPersonal::EmpresaServicioDialogo() const { return lblEmpresaServicio->text(); }

void frmGrillaPersonal::DespuesDeAsignar(bool) { Recargar(true); }

void frmGrillaPersonal::AbrirEstados()
{
    // Noted before the dialog opens, while the grid still shows the rows the user was looking at.
    FilaSuperior = Grilla->TopRow();
    if (std::unique_ptr<Ventana> estados = RegistroVentanas::Crear("frmDiagramaFrancos", this)) {
        estados->Fijar("Empresa", EmpresaSeleccionada);
        Plataforma::MostrarModal(estados.get());
    }
    Recargar(false);
}

// ---- hover and zoom

void frmGrillaPersonal::AyudaDeCelda(int col, int fila)
{
    if (fila < 1 || fila > Grilla->MaxRows() || col < frmGrillaPersonalInterno::kRotulos + 1) {
        Grilla->SetAyuda(QString());
        return;
    }
    const QString texto = Grilla->Texto(col, fila);
    // Characters 24 to 30 of the cell's text; a shorter text leaves the label empty.
    lblAyudaPersonal->setText(texto.mid(23, 7));
    if (EsFilaEstado(fila))
        Grilla->SetAyuda(texto.trimmed().isEmpty() ? TextoEstadoPorDefecto : texto.trimmed());
    else
        Grilla->SetAyuda(QString());
}

void frmGrillaPersonal::Zoomeado(bool horizontal)
{
    // Keeps the zoomed sizes for later fills. A filled grid ends in a half-height state row, so
    // the full height is read from the row above it, which takes at least two rows.
    if (horizontal)
        AnchoColumna = Grilla->AnchoColumna(Grilla->MaxCols());
    else if (Grilla->MaxRows() >= 2)
        AltoFila = Grilla->AltoFila(Grilla->MaxRows() - 1);
}

ZOLM_VENTANA(frmGrillaPersonal)

#include "moc_frmGrillaPersonal.cpp"
