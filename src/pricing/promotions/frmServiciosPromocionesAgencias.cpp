/*
 * Shows agencies as grid rows with a tick and sends only the altered ticks to the database.
 * CargarDatos fills the grid and writes each tick twice, in the visible Marca column and the
 * hidden Cargada column. Cambiada compares the two, and both the closing check and
 * cmdAceptar_Click rest on it, so the grid itself holds the unsaved state. Empresa, PromocionId,
 * Nombre and PermisoModificar must be set before loading, since Form_Load and the query read them.
 * m_busqueda follows the clicked column for type-to-find and sorting.
 */
#include "frmServiciosPromocionesAgencias.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/Mensajes.h"
#include "platform/TeclasVb.h"
#include "platform/vaSpread.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmServiciosPromocionesAgenciasInterno {

// Data columns count from 1, as row 0 and column 0 are the grid's headings. Columnas is an alias
// of the last column, so it equals 6 here; a column added after Cargada has to take over that
// alias or Disenar would not create it.
enum Col { Id = 1, Codigo, Descripcion, Administradora, Marca, Cargada, Columnas = Cargada };
constexpr int kColumnaBusqueda = Descripcion;

} // namespace frmServiciosPromocionesAgenciasInterno
} // namespace

frmServiciosPromocionesAgencias::frmServiciosPromocionesAgencias(QWidget* padre)
    : Ventana(padre, QStringLiteral("Agencias"))
{
    grdPromocionesAgencias = Control<vaSpread>("grdPromocionesAgencias");
    chkTodas = Control<QCheckBox>("chkTodas", QStringLiteral("Seleccionar/Deseleccionar Todas"));
    panBusqueda = Control<QFrame>("panBusqueda");
    panBusqueda->setFrameShape(QFrame::StyledPanel);
    lblBusqueda = Control<QLabel>("lblBusqueda");
    cmdCopiarAlPortapapeles = Control<QPushButton>("cmdCopiarAlPortapapeles", QStringLiteral("Copiar"));
    cmdCopiarAlPortapapeles->setToolTip(QStringLiteral("Copiar Grilla al Portapapeles"));
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));
    cmdVolver->setToolTip(QStringLiteral("Volver Menu Anterior"));

    namespace F = Formulario;
    F::Poner(panBusqueda, F::Fila({"Búsqueda:", F::Control(lblBusqueda).Estira(1)}).Margenes(4));
    F::Poner(this, F::Columna({
                       F::Control(grdPromocionesAgencias).Estira(1),
                       F::Fila({F::Control(panBusqueda).Estira(1), chkTodas, cmdCopiarAlPortapapeles}),
                       F::Botones({}, {cmdAceptar, cmdCancelar, cmdVolver}),
                   }));
    resize(720, 560);

    connect(chkTodas, &QCheckBox::clicked, this, &frmServiciosPromocionesAgencias::chkTodas_Click);
    connect(cmdAceptar, &QPushButton::clicked, this, &frmServiciosPromocionesAgencias::cmdAceptar_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &frmServiciosPromocionesAgencias::cmdCancelar_Click);
    connect(cmdVolver, &QPushButton::clicked, this, &QWidget::close);
    // The agencies whose mark differs from the one loaded are the work.
    Opciones.AlSalirConCambios = {QStringLiteral("Se perderán los cambios que no haya guardado.\n¿Desea continuar?"),
                                  vb::vbExclamation | vb::vbYesNo, QString()};
    NoSonCambios({this});
    connect(cmdCopiarAlPortapapeles, &QPushButton::clicked, this,
            [this] { FuncionesVarias::GrillaCopiarAlPortapapeles(grdPromocionesAgencias, false); });

    vaSpread* g = grdPromocionesAgencias;
    connect(g, &vaSpread::Click, this, [this](int col, int fila) {
        namespace I = frmServiciosPromocionesAgenciasInterno;
        // Kept for clicks on data rows too, so that the next key typed searches in the column last
        // clicked, not only in one chosen by its heading.
        m_columnaClick = col;
        // A single click on a heading moves the search to that column; the tick column's heading
        // is left out. The double click below sorts by the column instead.
        if (fila == 0 && col > 0 && col != I::Marca) {
            m_busqueda.SetColumnaBusqueda(col);
            m_busqueda.SetearColumnaBusqueda();
        }
    });
    connect(g, &vaSpread::DblClick, this, [this](int col, int fila) {
        if (fila == 0 && col > 0)
            m_busqueda.OrdenarFilasGrilla(col);
    });
    connect(g, &vaSpread::KeyPress, this, [this](int* codigo) {
        namespace I = frmServiciosPromocionesAgenciasInterno;
        if (*codigo == Plataforma::Tecla::Enter)
            return;
        // Zero means nothing has been clicked yet, and typing then searches by description. The
        // search column is reset only when it differs, so successive letters in one column reach
        // ProcesarBusqueda without a reset between them.
        const int col = m_columnaClick > 0 ? m_columnaClick : I::kColumnaBusqueda;
        if (col != m_busqueda.ColumnaBusqueda()) {
            m_busqueda.SetColumnaBusqueda(col);
            m_busqueda.SetearColumnaBusqueda();
        }
        m_busqueda.ProcesarBusqueda(*codigo);
        // Enter returned above untouched and Escape also keeps its code; the other keys are zeroed
        // once the search has had them.
        if (*codigo != Plataforma::Tecla::Escape)
            *codigo = 0;
    });
}

// Runs from Form_Load and again from CargarDatos. Setting the rows to 0 means a repeated load
// starts from an empty grid, and a query that fails leaves no old agencies behind.
void frmServiciosPromocionesAgencias::Disenar()
{
    namespace I = frmServiciosPromocionesAgenciasInterno;
    vaSpread* g = grdPromocionesAgencias;
    FuncionesVarias::ConfigurarGrilla(g);
    g->SetMaxRows(0);
    g->SetMaxCols(I::Columnas);
    // Indexed by column number, so the first entry stands for column 0 and is not used. The array
    // needs Columnas + 1 entries, 7 for the 6 columns, and must stay in the order of Col.
    const char* const encabezados[] = {"", "ID", "Código", "Descripción", "Administradora", " ", ""};
    for (int c = 1; c <= I::Columnas; ++c)
        g->SetText(c, 0, QString::fromUtf8(encabezados[c]));
    g->SetColWidth(I::Codigo, 6.5);
    g->SetColWidth(I::Descripcion, 21);
    g->SetColWidth(I::Administradora, 21);
    g->SetColWidth(I::Marca, 3);
    g->SetColHidden(I::Id, true);
    g->SetColHidden(I::Cargada, true);
    g->SetOperationMode(ModoOperacion::Normal);
}

bool frmServiciosPromocionesAgencias::Form_Load()
{
    namespace I = frmServiciosPromocionesAgenciasInterno;
    m_busqueda.SetGrilla(grdPromocionesAgencias);
    m_busqueda.SetLabelBusqueda(lblBusqueda);
    m_busqueda.SetColumnaBusqueda(I::kColumnaBusqueda);
    Disenar();
    m_busqueda.SetearColumnaBusqueda();
    // With the modify right the user gets the tick-all box, Aceptar and Cancelar; without it only
    // Volver. Exactly one of Cancelar and Volver is visible, so there is always one button that
    // closes the window.
    chkTodas->setVisible(PermisoModificar);
    chkTodas->setEnabled(PermisoModificar);
    cmdAceptar->setVisible(PermisoModificar);
    cmdAceptar->setEnabled(PermisoModificar);
    cmdCancelar->setVisible(PermisoModificar);
    cmdCancelar->setEnabled(PermisoModificar);
    cmdVolver->setVisible(!PermisoModificar);
    cmdVolver->setEnabled(!PermisoModificar);
    setWindowTitle(Nombre + QStringLiteral(" - Agencias"));
    return true;
}

void frmServiciosPromocionesAgencias::CargarDatos()
{
    namespace I = frmServiciosPromocionesAgenciasInterno;
    if (!Cargar())
        return;
    // The grid is emptied before the query, so the row count read further down is 0 when the query
    // fails and the cell formatting is skipped.
    Disenar();
    ClsAplicacion& app = *Aplicacion();
    vaSpread* g = grdPromocionesAgencias;
    if (app.ConsultarSQLMR(true,
                           Llamada(QStringLiteral("Tarifarios4_Especiales_Agencias_Grilla")).Texto(Empresa).Entero(PromocionId).Texto(app.Usuario),
                           false)) {
        const int filas = app.cantidad();
        g->SetMaxRows(filas);
        for (int f = 1; f <= filas; ++f, app.MoveNext()) {
            g->SetText(I::Id, f, app.Campo(QStringLiteral("AgenciaId")));
            g->SetText(I::Codigo, f, app.Campo(QStringLiteral("Codigo")));
            g->SetText(I::Descripcion, f, app.Campo(QStringLiteral("Descripcion")));
            g->SetText(I::Administradora, f, app.Campo(QStringLiteral("AdminCodigo")));
            g->SetText(I::Marca, f, app.Campo(QStringLiteral("Checked")).trimmed());
            // The same value goes to Marca and Cargada, so no row counts as changed right after
            // loading.
            g->SetText(I::Cargada, f, app.Campo(QStringLiteral("Checked")).trimmed());
        }
    }
    const int filas = g->MaxRows();
    if (filas > 0) {
        // Order matters: the whole block is locked first and only the tick column is unlocked
        // afterwards. The other way round the ticks would be locked as well.
        g->Celdas(1, 1, I::Columnas, filas).SetLock(true);
        g->Celdas(I::Codigo, 1, I::Codigo, filas).SetTypeHAlign(AlineacionH::Centro);
        g->Celdas(I::Marca, 1, I::Marca, filas).SetCellType(TipoCelda::Casilla).SetTypeCheckCenter(true).SetLock(false);
    }
}

bool frmServiciosPromocionesAgencias::Cambiada(int fila) const
{
    namespace I = frmServiciosPromocionesAgenciasInterno;
    const vaSpread* g = grdPromocionesAgencias;
    // Each side is reduced to "is it 1" before comparing, so an empty mark and a "0" are equal. A
    // row loaded blank, ticked and unticked again holds "0" against "" and is not a change, while
    // "1" against "" is.
    return (g->GetText(I::Marca, fila).trimmed() == QLatin1String("1")) != (g->GetText(I::Cargada, fila).trimmed() == QLatin1String("1"));
}

// Connected to clicked, which Qt emits for the user's action and not for setChecked, so only a
// real click rewrites the ticks. Hidden rows keep their mark, and Cargada is not touched, so the
// rows that end up different are picked up by Cambiada.
void frmServiciosPromocionesAgencias::chkTodas_Click()
{
    namespace I = frmServiciosPromocionesAgenciasInterno;
    vaSpread* g = grdPromocionesAgencias;
    const QString valor = chkTodas->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    for (int f = 1; f <= g->MaxRows(); ++f)
        if (!g->RowHidden(f))
            g->SetText(I::Marca, f, valor);
}

// Builds one batch: a call that precedes the rows, one insert per changed row, and a final call
// that returns the result. With 2 changed agencies out of 50 the batch holds 4 calls. Unchanged
// rows are not sent.
void frmServiciosPromocionesAgencias::cmdAceptar_Click()
{
    namespace I = frmServiciosPromocionesAgenciasInterno;
    const QString titulo = QStringLiteral("Promociones - Asignar a Agencias");
    vaSpread* g = grdPromocionesAgencias;
    LoteLlamadas lote;
    lote << Llamada(QStringLiteral("Tarifarios4_Especiales_Agencias_TmpDel"));
    // The batch cannot tell whether there is work, as it already holds its first call before the
    // loop, hence the separate count.
    int cambios = 0;
    for (int f = 1; f <= g->MaxRows(); ++f)
        if (Cambiada(f)) {
            ++cambios;
            lote << Llamada(QStringLiteral("Tarifarios4_Especiales_Agencias_TmpIns"))
                        .Entero(PromocionId)
                        .Texto(g->GetText(I::Codigo, f))
                        .Texto(g->GetText(I::Marca, f).trimmed() == QLatin1String("1") ? QStringLiteral("A") : QStringLiteral("B"));
        }
    if (cambios == 0) {
        Plataforma::MsgBox(
            QStringLiteral("No se registran cambios en la asignación para procesar. Seleccione/Deseleccione alguna(s) Agencia"),
            vb::vbExclamation, titulo, this);
        return;
    }
    lote << Llamada::ConRetorno(QStringLiteral("Tarifarios4_Especiales_Agencias_Alta")).Entero(PromocionId);
    ClsAplicacion& app = *Aplicacion();
    if (!app.ConsultarSQLMR(true, lote, true)) {
        // A failed batch was reported by the driver already.
        if (app.UltimoErrorDriver().isEmpty())
            FuncionesVarias::MostrarMensaje(QStringLiteral("Ha ocurrido un error en la asignación. Por favor inténtelo nuevamente"));
        return;
    }
    // The first field of the reply decides: "0" is success, anything else leaves the window open
    // with the ticks as they are and shows the second field as the message.
    if (app.Campo(1).trimmed() == QLatin1String("0")) {
        Plataforma::MsgBox(QStringLiteral("Finalizó la asignación de forma exitosa"), vb::vbInformation, titulo, this);
        // What was saved is the new starting point.
        for (int f = 1; f <= g->MaxRows(); ++f)
            g->SetText(I::Cargada, f, g->GetText(I::Marca, f));
        close();
        return;
    }
    FuncionesVarias::MostrarMensaje(app.Campo(2).trimmed());
}

void frmServiciosPromocionesAgencias::cmdCancelar_Click() { close(); }

// Stops at the first changed row; an empty grid has none and gives false.
bool frmServiciosPromocionesAgencias::HayCambiosSinGuardar() const
{
    for (int f = 1; f <= grdPromocionesAgencias->MaxRows(); ++f)
        if (Cambiada(f))
            return true;
    return false;
}

ZOLM_VENTANA(frmServiciosPromocionesAgencias)

#include "moc_frmServiciosPromocionesAgencias.cpp"
