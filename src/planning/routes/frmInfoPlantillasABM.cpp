/*
 * Edits one template together with the characteristics ticked for it. The grid is filled either by
 * CargarPlantilla, with what the server returns for the template, or by
 * CargarTodasCaracteristicas, and both end in the same formatting. The ticks live nowhere but in
 * the text of the column "Sel", "1" or "0": a click changes it and GrabarPlantilla reads it back.
 * Saving sends one batch, and on success the dialog marks its caller and closes. Empresa, Codigo
 * and TipoOperacion must be set before the window loads.
 */
#include "frmInfoPlantillasABM.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "CatalogosPlanificacion.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "platform/Mensajes.h"
#include "platform/fpText.h"
#include "platform/vaSpread.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/RegistroVentanas.h"
#include "ui/clsGrilla.h"

frmInfoPlantillasABM::frmInfoPlantillasABM(QWidget* padre)
    : Ventana(padre, QStringLiteral("Caracteristicas de servicios ABM"))
{
    auto* fraPlantilla = Control<QGroupBox>("fraPlantilla", QStringLiteral("Plantilla"));
    fraDatos = Control<QGroupBox>("fraDatos");
    lblEmpresa = Control<QLabel>("lblEmpresa");
    fpCodigo = Control<fpText>("fpCodigo");
    fpCodigo->setMaxLength(3);
    fpDescripcion = Control<fpText>("fpDescripcion");
    fpDescripcion->setMaxLength(40);
    fpComentario = Control<QPlainTextEdit>("fpComentario");
    fpComentario->setTabChangesFocus(true);
    fpComentario->setMaximumHeight(70);
    // The comment box has no length limit of its own, so the helper keeps it to 300 characters.
    CatalogosPlanificacion::LimitarTexto(fpComentario, 300);
    chkTodasCaract = Control<QCheckBox>("chkTodasCaract", QStringLiteral("&Ver Todas las características"));
    fraCaract = Control<QGroupBox>("fraCaract", QStringLiteral("Características"));
    grdPlantillaCaract = Control<vaSpread>("grdPlantillaCaract");
    lblBusqueda = Control<QLabel>("lblBusqueda");
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));
    cmdVolver->hide();

    auto* datos = new QGridLayout(fraDatos);
    datos->addWidget(new QLabel(QStringLiteral("Empresa"), fraDatos), 0, 0);
    datos->addWidget(lblEmpresa, 0, 1);
    datos->addWidget(new QLabel(QStringLiteral("Código"), fraDatos), 1, 0);
    datos->addWidget(fpCodigo, 1, 1);
    datos->addWidget(new QLabel(QStringLiteral("Descripción"), fraDatos), 2, 0);
    datos->addWidget(fpDescripcion, 2, 1);
    datos->addWidget(new QLabel(QStringLiteral("Comentario"), fraDatos), 3, 0, Qt::AlignTop);
    datos->addWidget(fpComentario, 3, 1);
    datos->addWidget(chkTodasCaract, 4, 1);
    auto* plantilla = new QVBoxLayout(fraPlantilla);
    plantilla->addWidget(fraDatos);
    auto* caract = new QVBoxLayout(fraCaract);
    caract->addWidget(grdPlantillaCaract, 1);
    auto* panel = new QHBoxLayout;
    panel->addWidget(new QLabel(QStringLiteral("Búsqueda:"), fraCaract));
    panel->addWidget(lblBusqueda, 1);
    caract->addLayout(panel);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(fraPlantilla);
    capa->addWidget(fraCaract, 1);
    capa->addLayout(Formulario::Botones({}, {cmdAceptar, cmdCancelar, cmdVolver}).Layout());
    resize(640, 560);

    // Created before the handlers below, which use it. The grid and the search label are handed to
    // it later, in Form_Load.
    BuscadorGrilla = std::make_unique<clsGrilla>();
    connect(grdPlantillaCaract, &vaSpread::Click, this, [this](int col, int fila) {
        // Row 0 holds the titles, and a click there picks the column to search in. On a data row a
        // click matters only in the "Sel" column, where it flips the tick.
        if (fila == 0 && col > 0) {
            BuscadorGrilla->SetColumnaBusqueda(col);
            BuscadorGrilla->SetearColumnaBusqueda();
        } else if (fila > 0 && col == ColumnaSel()) {
            AlternarSeleccion(fila);
        }
    });
    // A double click on a title sorts by that column; on a data row it does nothing.
    connect(grdPlantillaCaract, &vaSpread::DblClick, this, [this](int col, int fila) {
        if (fila == 0 && col > 0)
            BuscadorGrilla->OrdenarFilasGrilla(col);
    });
    connect(grdPlantillaCaract, &vaSpread::KeyPress, this,
            [this](int* codigo) { BuscadorGrilla->ProcesarBusqueda(*codigo); });
    // clicked answers to the user and not to setChecked, so when CargarTodasCaracteristicas takes
    // the tick back, CargarPlantilla is not run by it.
    connect(chkTodasCaract, &QCheckBox::clicked, this, [this](bool marcada) {
        if (marcada)
            CargarTodasCaracteristicas();
        else
            CargarPlantilla();
    });
    connect(cmdAceptar, &QPushButton::clicked, this, [this] {
        if (ValidarDatos())
            GrabarPlantilla();
    });
    connect(cmdCancelar, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdVolver, &QPushButton::clicked, this, &QWidget::close);
    // The template and its characteristics; "Ver Todas" only shows more of them.
    VigilarCambios({this});
    // The whole window is put under watch first and the check box is then taken out again.
    NoSonCambios({chkTodasCaract});
}

frmInfoPlantillasABM::~frmInfoPlantillasABM() = default;

bool frmInfoPlantillasABM::Form_Load()
{
    // The search object needs its grid and label before a click or key reaches it. It starts on
    // the first column until the user clicks another title.
    BuscadorGrilla->SetGrilla(grdPlantillaCaract);
    BuscadorGrilla->SetLabelBusqueda(lblBusqueda);
    BuscadorGrilla->SetColumnaBusqueda(1);
    // The company is shown from the property at once, as a new template has no record to read it
    // from. For an existing one CargarPlantilla replaces it with the stored value.
    lblEmpresa->setText(Empresa);
    if (TipoOperacion == 1) {
        CargarPlantilla();
        // Company and code are the key of the template, so the code is locked when modifying. When
        // adding it stays open, because here the user chooses it.
        fpCodigo->setEnabled(false);
    } else if (TipoOperacion == 2) {
        CargarPlantilla();
        cmdAceptar->hide();
        cmdCancelar->hide();
        cmdVolver->show();
        // This also disables "Ver Todas", which lies in the same box, so a consultation shows just
        // the template's own rows.
        fraDatos->setEnabled(false);
        // A disabled grid takes no clicks, so the ticks cannot be changed while consulting.
        fraCaract->setEnabled(false);
    }
    return true;
}

// Looked up by its title on each use, since two different queries fill the grid and the position
// is not fixed. Callers treat a result below 1 as no such column.
int frmInfoPlantillasABM::ColumnaSel() const
{
    QString titulo = QStringLiteral("Sel");
    return FuncionesVarias::GrillaBuscarColumna(grdPlantillaCaract, titulo);
}

void frmInfoPlantillasABM::CargarPlantilla()
{
    ClsAplicacion* app = Aplicacion();
    // One call answers with the template first and its characteristics after it, so the two parts
    // are read in that order. If no row is found, the fields keep their contents and the grid is
    // still dealt with.
    const bool fila = app->ConsultarSQLMR(
        false, Llamada(QStringLiteral("Servicios_Info_Plantillas_Design")).Texto(Empresa).Texto(Codigo), false);
    if (fila) {
        lblEmpresa->setText(app->Campo(QStringLiteral("Empresa")));
        fpCodigo->setText(app->Campo(QStringLiteral("Codigo")));
        fpDescripcion->setText(app->Campo(QStringLiteral("Descripcion")));
        fpComentario->setPlainText(app->Campo(QStringLiteral("Comentario")));
    }
    // The characteristics come in a second result set, when the server sends one.
    if (app->HayMasResultados())
        app->CargarSQLMR(grdPlantillaCaract, false, true, Sentencia::Pendiente(), false);
    else
        grdPlantillaCaract->SetMaxRows(0);
    // Runs after the empty case too, so the grid is in the same mode however it was filled.
    FormatearGrillaCaracteristicasPlantilla();
}

void frmInfoPlantillasABM::CargarTodasCaracteristicas()
{
    // The query is made for one template, so both parts of the key must be there. A new template
    // therefore needs its code typed before all the characteristics can be shown.
    if (fpCodigo->text().trimmed().isEmpty() || lblEmpresa->text().trimmed().isEmpty()) {
        Plataforma::MostrarMensaje(QStringLiteral("Debe completar el Codigo de Plantilla"));
        // The box was already ticked by the click that led here; the tick is taken back because
        // the full list was not loaded.
        chkTodasCaract->setChecked(false);
        return;
    }
    Aplicacion()->CargarSQL(grdPlantillaCaract,
                                   Llamada(QStringLiteral("Servicios_Info_Plantilla_Caract_Grilla"))
                                       .Texto(lblEmpresa->text())
                                       .Texto(fpCodigo->text()),
                                   false, true);
    FormatearGrillaCaracteristicasPlantilla();
}

void frmInfoPlantillasABM::FormatearGrillaCaracteristicasPlantilla()
{
    // Every load formats the column, a grid of one row too.
    CatalogosPlanificacion::FormatearCasillas(grdPlantillaCaract, ColumnaSel());
    grdPlantillaCaract->SetOperationMode(ModoOperacion::Normal);
    grdPlantillaCaract->SetSelectBlockOptions(0);
}

// Flips the tick of one row by rewriting its text, which is what GrabarPlantilla later reads.
void frmInfoPlantillasABM::AlternarSeleccion(int fila)
{
    const int col = ColumnaSel();
    // Without a "Sel" column, or with a row outside 1 to MaxRows, there is no cell to change.
    if (col < 1 || fila < 1 || fila > grdPlantillaCaract->MaxRows())
        return;
    // marcada is the new state and not the present one: "0" becomes "1", while "1", a blank or any
    // other text becomes "0".
    const bool marcada = grdPlantillaCaract->GetText(col, fila).trimmed() == QLatin1String("0");
    grdPlantillaCaract->SetText(col, fila, marcada ? QStringLiteral("1") : QStringLiteral("0"));
}

// The code is the one field required here. When it is blank, the focus goes to it after the
// message, so the user can type at once.
bool frmInfoPlantillasABM::ValidarDatos()
{
    if (!fpCodigo->text().trimmed().isEmpty())
        return true;
    Plataforma::MostrarMensaje(QStringLiteral("Debe ingresar un código válido"));
    fpCodigo->setFocus();
    return false;
}

void frmInfoPlantillasABM::GrabarPlantilla()
{
    // M changes an existing template and A adds one; any type other than 1 counts as adding.
    const QString letra = TipoOperacion == 1 ? QStringLiteral("M") : QStringLiteral("A");
    // The calls go out together and their order matters: first the Tmp rows are cleared, then the
    // ticked ones are added, then the template is saved. With three rows whose "Sel" reads 1, 0
    // and 1, the batch holds four calls: one Baja, two Caract_Tmp_Alta and the final Alta.
    LoteLlamadas lote;
    lote << Llamada(QStringLiteral("Servicios_Info_Plantilla_Caract_Tmp_Baja"));
    const int col = ColumnaSel();
    // If there is no "Sel" column the loop does not run, and the batch holds just the first and
    // the last call.
    for (int f = 1; f <= grdPlantillaCaract->MaxRows() && col > 0; ++f)
        if (grdPlantillaCaract->GetText(col, f).trimmed() == QLatin1String("1"))
            lote << Llamada(QStringLiteral("Servicios_Info_Plantilla_Caract_Tmp_Alta"))
                        .Texto(lblEmpresa->text())
                        .Texto(fpCodigo->text())
                        .Texto(FuncionesVarias::GrillaDatoLeer(grdPlantillaCaract, QStringLiteral("CodigoCaract"), f)
                                   .value_or(QString()));
    // Carries no characteristics of its own, so the calls that deliver them have to stand before
    // it.
    lote << Llamada(QStringLiteral("Servicios_Info_Plantillas_Alta"))
                .Texto(Empresa)
                .Texto(fpCodigo->text())
                .Texto(fpDescripcion->text())
                .Texto(fpComentario->toPlainText())
                .Texto(Aplicacion()->Usuario)
                .Texto(letra);
    // One answer covers the whole batch. On a refusal the dialog stays open with fields and ticks
    // untouched.
    if (!RespuestaGrabacion::Grabar(*Aplicacion(), lote)
             .Informar(QStringLiteral("No se pudo grabar la plantilla")))
        return;
    // The list reloads after the dialog closes only if it finds Exito true, so the mark is set
    // before closing. Without a caller there is nothing to mark.
    if (Ventana* lista = Llamador())
        lista->Fijar("Exito", true);
    // The edits are declared saved before close, so that closing does not treat them as pending.
    CambiosGuardados();
    close();
}

ZOLM_VENTANA(frmInfoPlantillasABM)

#include "moc_frmInfoPlantillasABM.cpp"
