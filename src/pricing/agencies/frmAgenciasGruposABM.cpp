/*
 * Edits one agency group: its description, its colour and the agencies that belong to it.
 * Form_Load lists the company's agencies with a check mark in column 1 and, unless TipoOperacion
 * is 0, loads the group and ticks its members. The user changes marks by clicking single rows or
 * by applying the check box to the selected rows. Aceptar validates, then sends the marked
 * agencies and the group's data as one ordered batch. The calling window learns the outcome
 * through its Exito property.
 */
#include "frmAgenciasGruposABM.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QLabel>
#include <QPushButton>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "platform/Modal.h"
#include "platform/fpLongInteger.h"
#include "platform/fpText.h"
#include "platform/vaSpread.h"
#include "pricing/ComunPrecios.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/RegistroVentanas.h"

frmAgenciasGruposABM::frmAgenciasGruposABM(QWidget* padre) : Ventana(padre, QStringLiteral("Grupo de Agencias"))
{
    lblTitulo = Control<QLabel>("lblTitulo", QStringLiteral("Grupo"));
    fpGrupo = Control<fpLongInteger>("fpGrupo");
    fpGrupo->SetMiles(false);
    fpGrupo->SetRango(0, 999999999);
    fpGrupo->setMaximumWidth(100);
    fpDescripcion = Control<fpText>("fpDescripcion");
    fpDescripcion->setMaxLength(40);
    cmdSeleccionarColor = Control<QPushButton>("cmdSeleccionarColor", QStringLiteral("Color     "));
    cmdSeleccionarColor->setToolTip(QStringLiteral("Selección de colores"));
    lblEjemplo = Control<QLabel>("lblEjemplo", QStringLiteral("Ejemplo Color"));
    // Without this the label would not paint its palette's Window colour, and the sample made by
    // PintarEjemplo would not show.
    lblEjemplo->setAutoFillBackground(true);
    lblEjemplo->setFrameShape(QFrame::StyledPanel);
    lblEjemplo->setAlignment(Qt::AlignCenter);
    lblEjemplo->setMinimumWidth(110);
    lblColor = Control<QLabel>("lblColor");
    lblColor->setMinimumWidth(70);
    // Created once and owned by the form, so the same dialog serves each colour choice.
    CommonDialog1 = new QColorDialog(this);
    CommonDialog1->setObjectName(QStringLiteral("CommonDialog1"));
    CommonDialog1->setOption(QColorDialog::DontUseNativeDialog);
    grdAgencias = Control<vaSpread>("grdAgencias");
    chkSeleccionar = Control<QCheckBox>("chkSeleccionar", QStringLiteral("&Selección"));
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));
    auto* lblTituloBusqueda = Control<QLabel>("lblTituloBusqueda", QStringLiteral("Búsqueda:"));
    auto* lblBusqueda = Control<QLabel>("lblBusqueda");

    namespace F = Formulario;
    F::Poner(this, F::Columna({
                       F::Campos({{lblTitulo, fpGrupo, F::Estirar()},
                                  {"Descripcion", F::Control(fpDescripcion).Ocupa(2)},
                                  {"", F::Fila({cmdSeleccionarColor, lblEjemplo, lblColor, F::Estirar()}).Ocupa(2)}}),
                       F::Control(grdAgencias).Estira(1),
                       F::Fila({lblTituloBusqueda, F::Control(lblBusqueda).Estira(1), chkSeleccionar}),
                       F::Botones({}, {cmdAceptar, cmdCancelar}),
                   }));
    resize(700, 560);

    connect(cmdSeleccionarColor, &QPushButton::clicked, this, &frmAgenciasGruposABM::SeleccionarColor);
    connect(cmdAceptar, &QPushButton::clicked, this, &frmAgenciasGruposABM::Aceptar);
    // Leaving is subject to PuedeSalir. When it refuses, the form stays as it is and Exito isn't
    // written.
    connect(cmdCancelar, &QPushButton::clicked, this, [this] {
        if (!PuedeSalir())
            return;
        FijarExito(false);
        close();
    });
    // A click on the mark of a data row turns it.
    connect(grdAgencias, &vaSpread::Click, this, [this](int col, int fila) {
        // Column 1 is the mark and rows below 1 are not data. A cell that doesn't hold "1", even
        // an empty one, counts as unmarked and turns to "1". The text is set by code, so the
        // change is reported explicitly.
        if (col != 1 || fila < 1)
            return;
        const bool marcada = grdAgencias->GetText(1, fila).trimmed() == QLatin1String("1");
        grdAgencias->SetText(1, fila, marcada ? QStringLiteral("0") : QStringLiteral("1"));
        MarcarCambio();
    });
    // "Selección" follows the row under the pointer, without marking anything itself.
    connect(grdAgencias, &vaSpread::MouseDown, this, [this](int, int, int x, int y) {
        int col = 0, fila = 0;
        // A press outside the cells or on a header row leaves the check box as it was.
        if (!grdAgencias->GetCellFromScreenCoord(&col, &fila, QPoint(x, y)) || fila < 1)
            return;
        // While m_guarda is false the handler of chkSeleccionar does nothing, so showing a row's
        // state cannot write marks to the selected rows.
        m_guarda = false;
        const QString marca = grdAgencias->GetText(1, fila).trimmed();
        chkSeleccionar->setChecked(!marca.isEmpty() && marca != QLatin1String("0"));
        m_guarda = true;
    });
    // Connected to clicked, which setChecked does not emit, so only a user's action arrives here.
    // The new state goes to all selected rows: with rows 3, 4 and 7 selected, ticking the box
    // writes "1" in column 1 of the three, whatever they held before.
    connect(chkSeleccionar, &QCheckBox::clicked, this, [this](bool marcada) {
        if (!m_guarda)
            return;
        for (const int fila : grdAgencias->FilasSeleccionadas())
            grdAgencias->SetText(1, fila, marcada ? QStringLiteral("1") : QStringLiteral("0"));
    });
    m_busqueda.SetLabelBusqueda(lblBusqueda);
    m_busqueda.Enlazar(grdAgencias);
    // The group, its colour and its agencies.
    VigilarCambios({this});
}

// The agencies are loaded before the group because CargarGrupo ticks rows that must already be in
// the grid. The colour starts at -1, meaning none chosen, because 0 is accepted as a colour
// number.
bool frmAgenciasGruposABM::Form_Load()
{
    FuncionesVarias::AgregarEmpresaAlTitulo(this, Empresa);
    m_busqueda.SetGrilla(grdAgencias);
    m_busqueda.SetColumnaBusqueda(2);
    m_color = -1;
    PintarEjemplo();
    CargarAgencias();
    // A new group has no code to show, so the field and its title are hidden; Aceptar still sends
    // the field's value.
    if (TipoOperacion == 0) {
        fpGrupo->hide();
        lblTitulo->hide();
    } else {
        CargarGrupo();
    }
    return true;
}

// Fills the grid with the agencies of the company, still without regard to the group. Columns are
// looked up by name, and one that the result lacks is simply not resized.
void frmAgenciasGruposABM::CargarAgencias()
{
    vaSpread* g = grdAgencias;
    Aplicacion()->CargarSQL(g, Llamada(QStringLiteral("Agencias_Grupos_Agencias_Grilla2")).Texto(Empresa), false, false);
    const std::pair<const char*, double> anchos[] = {{"Codigo", 7}, {"Descripcion", 40}};
    for (const auto& [columna, ancho] : anchos)
        if (const int c = ComunPrecios::Columna(g, columna); c > 0)
            g->SetColWidth(c, ancho);
    if (const int provincia = ComunPrecios::Columna(g, "Provincia"); provincia > 0)
        g->SetColWidth(provincia, g->ColWidth(provincia) * 1.05);
    const int filas = g->MaxRows();
    // An empty list has no rows to format, and a range from row 1 to row 0 would be meaningless.
    // Otherwise column 1 becomes an unlocked check box and the remaining columns are locked.
    if (filas > 0) {
        g->Celdas(2, 1, g->MaxCols(), filas).SetLock(true);
        g->Celdas(1, 1, 1, filas)
            .SetBackColor(QColor(224, 224, 224))
            .SetLock(false)
            .SetCellType(TipoCelda::Casilla)
            .SetTypeCheckText(QString())
            .SetTypeCheckCenter(true);
    }
    // Several rows can be selected at once, which is what lets chkSeleccionar mark them together.
    g->SetOperationMode(ModoOperacion::SeleccionExtendida);
    g->SetSelectBlockOptions(0);
    m_busqueda.SetearColumnaBusqueda();
}

// Reads two consecutive results of one call: first the group's own row with Descripcion and Color,
// then one row per member with Agencia. The first must be read before asking for the second,
// because both pass through the same current record.
void frmAgenciasGruposABM::CargarGrupo()
{
    ClsAplicacion& app = *Aplicacion();
    if (!app.ConsultarSQLMR(false, Llamada(QStringLiteral("Agencias_Grupos_Items_Consulta")).Texto(Empresa).Texto(CodigoGrupo),
                            false)) {
        // The remaining results are consumed even on failure, so none is left pending for the next
        // query.
        while (app.HayMasResultados()) {
        }
        return;
    }
    fpGrupo->SetValue(CodigoGrupo.trimmed());
    // The code tells which group the save modifies, so it is shown but cannot be edited.
    fpGrupo->setEnabled(false);
    fpDescripcion->setText(app.Campo(QStringLiteral("Descripcion")));
    bool numero = false;
    const qint64 color = app.Campo(QStringLiteral("Color")).trimmed().toLongLong(&numero);
    // Text that isn't a number, including an empty one, becomes -1: "255" gives 255 and "" gives
    // -1, after which Aceptar insists on a colour.
    m_color = numero ? color : -1;
    PintarEjemplo();
    // Pendiente() stands in for a new call here and takes the result already waiting. With no
    // second result the group is shown without marks.
    if (!app.HayMasResultados() || !app.ConsultarSQLMR(false, Sentencia::Pendiente(), false))
        return;
    vaSpread* g = grdAgencias;
    const int codigo = ComunPrecios::Columna(g, "Codigo");
    for (int n = 1; n <= app.cantidad() && codigo > 0; ++n) {
        const QString agencia = app.Campo(QStringLiteral("Agencia")).trimmed();
        for (int fila = 1; fila <= g->MaxRows(); ++fila)
            if (g->GetText(codigo, fila).trimmed() == agencia) {
                g->SetText(1, fila, QStringLiteral("1"));
                // Painting starts at column 2, so the mark column keeps the grey that
                // CargarAgencias gave it. The highlight reflects the membership as loaded; later
                // clicks change only the mark.
                g->Celdas(2, fila, g->MaxCols(), fila).SetBackColor(ComunPrecios::ColorMiembroGrupo());
                break;
            }
        app.MoveNext();
    }
    while (app.HayMasResultados()) {
    }
}

// With no colour chosen the sample takes the form's own background and looks blank. The palette is
// a copy, so it has to be set back on the label to take effect.
void frmAgenciasGruposABM::PintarEjemplo()
{
    QPalette paleta = lblEjemplo->palette();
    paleta.setColor(QPalette::Window, m_color >= 0 ? ComunPrecios::ColorDeNumero(QString::number(m_color))
                                                   : palette().color(QPalette::Window));
    lblEjemplo->setPalette(paleta);
}

void frmAgenciasGruposABM::SeleccionarColor()
{
    // The dialog opens on the current colour, if there is one. Cancelling it leaves m_color and
    // the sample untouched.
    if (m_color >= 0)
        CommonDialog1->setCurrentColor(ComunPrecios::ColorDeNumero(QString::number(m_color)));
    if (Plataforma::MostrarModal(CommonDialog1) != QDialog::Accepted)
        return;
    const QColor elegido = CommonDialog1->currentColor();
    // Only exact white is refused: 255, 255, 255 stops here, while 255, 255, 254 is accepted. The
    // previous colour stays in force after a refusal.
    if (elegido.red() == 255 && elegido.green() == 255 && elegido.blue() == 255) {
        FuncionesVarias::MostrarMensaje(
            QStringLiteral("El color blanco no está designado para utilizarse como color.\r\nPor favor, seleccione otro color."));
        return;
    }
    // The colour is kept as the number that ColorDeNumero turns back into a colour, the same form
    // in which it is loaded and saved. No input field changes, hence the explicit MarcarCambio
    // below.
    m_color = ComunPrecios::NumeroDeColor(elegido);
    PintarEjemplo();
    lblColor->setText(QString::number(m_color));
    MarcarCambio();
}

// Both checks come before anything is sent, and each puts the focus where the missing value is
// entered. The colour test is for less than 0, so colour number 0 passes.
void frmAgenciasGruposABM::Aceptar()
{
    if (fpDescripcion->text().trimmed().isEmpty()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe ingresar una descripción de grupo válida"));
        fpDescripcion->setFocus();
        return;
    }
    if (m_color < 0) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe ingresar un color válido"));
        cmdSeleccionarColor->setFocus();
        return;
    }
    vaSpread* g = grdAgencias;
    const int codigo = ComunPrecios::Columna(g, "Codigo");
    LoteLlamadas lote;
    // The order of the batch matters: the Tmp_Del call first, one tmp_Alta per marked agency next,
    // and the group last, since its call carries no agencies of its own. With two agencies marked
    // the batch holds 1 + 2 + 1 = 4 calls; with none marked, the group is still sent.
    lote << Llamada(QStringLiteral("Agencias_Grupos_Items_Tmp_Del"));
    for (int fila = 1; fila <= g->MaxRows() && codigo > 0; ++fila)
        if (g->GetText(1, fila).trimmed() == QLatin1String("1"))
            lote << Llamada(QStringLiteral("Agencias_Grupos_Items_tmp_Alta")).Texto(g->GetText(codigo, fila).trimmed());
    // The last argument follows TipoOperacion: "A" for 0, "M" for any other value.
    lote << Llamada(QStringLiteral("Agencias_Grupos_Alta"))
                .Texto(Empresa)
                .Texto(fpGrupo->Value())
                .Texto(fpDescripcion->text())
                .Texto(QString::number(m_color))
                .Texto(TipoOperacion == 0 ? QStringLiteral("A") : QStringLiteral("M"));
    const QList<RespuestaGrabacion> respuestas = RespuestaGrabacion::GrabarLote(*Aplicacion(), lote);
    // Without an answer, or when Informar returns false for the first one, the window stays open
    // with everything entered, so the user can try again or cancel.
    if (respuestas.isEmpty() || !respuestas.first().Informar(QStringLiteral("No se pudo grabar el grupo"))) {
        FijarExito(false);
        return;
    }
    FijarExito(true);
    // Comes before close(), so that the saved data is no longer treated as pending changes.
    CambiosGuardados();
    close();
}

// Llamador() can be null, and then there is nobody to tell. The property is found by name, so
// "Exito" must match the one the calling window declares.
void frmAgenciasGruposABM::FijarExito(bool exito)
{
    if (Ventana* lista = Llamador())
        lista->Fijar("Exito", exito);
}

ZOLM_VENTANA(frmAgenciasGruposABM)

#include "moc_frmAgenciasGruposABM.cpp"
