/*
 * Searches a company's journeys by up to four stops, shows the points of the one chosen, and runs
 * the commands on it. A search fills Gr_CodReRuK, and moving to another row there reloads
 * GR_MaeCam. Modifying, deleting and inactivating first ask the server whether the journey is in
 * use; once a command has saved, the list is read again through ReleerRecorridos. The editor is
 * modal and answers through the Exito property, which is lowered before it opens and read after it
 * closes. Form_Load has to run first, since it reads the two settings passed on to the report and
 * the editor.
 */
#include "frmRecorridos.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "frmRecorridosABM.h"
#include "frmRecorridosAnular.h"
#include "frmRecorridosEnModelo.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/vaSpread.h"
#include "ui/FuncionesVarias.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/FuncionesVarias_Reportes.h"
#include "ui/ListaCatalogo.h"
#include "ui/RegistroVentanas.h"
#include "ui/clsGrilla.h"

frmRecorridos::frmRecorridos(QWidget* padre)
    : Ventana(padre, QStringLiteral("Recorridos"), QStringLiteral("Planificacion Recorridos"))
{
    const QString tip = QStringLiteral("CTRL-S para la selección de paradas");
    const QString tipBoton = QStringLiteral("Selección de paradas (CTRL-S sobre el combo)");
    Co_PtoEmb = Control<CuadroCombo>("Co_PtoEmb");
    Co_PtoEmb1 = Control<CuadroCombo>("Co_PtoEmb1");
    Co_PtoDes = Control<CuadroCombo>("Co_PtoDes");
    Co_PtoDes1 = Control<CuadroCombo>("Co_PtoDes1");
    cmdSeleccionarPunto1 = Control<QPushButton>("cmdSeleccionarPunto1", QStringLiteral("..."));
    cmdSeleccionarPunto2 = Control<QPushButton>("cmdSeleccionarPunto2", QStringLiteral("..."));
    cmdSeleccionarPunto3 = Control<QPushButton>("cmdSeleccionarPunto3", QStringLiteral("..."));
    cmdSeleccionarPunto4 = Control<QPushButton>("cmdSeleccionarPunto4", QStringLiteral("..."));
    chkInActivo = Control<QCheckBox>("chkInActivo", QStringLiteral("Inactivos"));
    B_Buscar = Control<QPushButton>("B_Buscar", QStringLiteral("&Buscar"));
    Gr_CodReRuK = Control<vaSpread>("Gr_CodReRuK");
    GR_MaeCam = Control<vaSpread>("GR_MaeCam");
    Label7 = Control<QLabel>("Label7", QStringLiteral("Búsqueda:"));
    lblBusqueda = Control<QLabel>("lblBusqueda");
    B_CamAlt = Control<QPushButton>("B_CamAlt", QStringLiteral("&Agregar"), QStringLiteral("Actualizar"));
    B_CamMod = Control<QPushButton>("B_CamMod", QStringLiteral("&Modificar"), QStringLiteral("Actualizar"));
    cmdEliminar = Control<QPushButton>("cmdEliminar", QStringLiteral("&Eliminar"), QStringLiteral("Actualizar"));
    cmdInActivar = Control<QPushButton>("cmdInActivar", QStringLiteral("I&nactivar"), QStringLiteral("Actualizar"));
    cmdActivar = Control<QPushButton>("cmdActivar", QStringLiteral("A&ctivar"), QStringLiteral("Actualizar"));
    cmdImprimir = Control<QPushButton>("cmdImprimir", QStringLiteral("&Imprimir"));
    B_CamVol = Control<QPushButton>("B_CamVol", QStringLiteral("&Volver"));
    SSActiveToolBars1 = CatalogosPlanificacion::MenuReporte(this, &ID_ImprimirTodo, &ID_ImprimirSel);
    ID_ImprimirBusqueda = SSActiveToolBars1->addAction(QStringLiteral("Imprimir Busqueda"));
    ID_ImprimirBusqueda->setObjectName(QStringLiteral("ID_ImprimirBusqueda"));
    ID_ImprimirBusqueda->setProperty("HelpContextID", 666);

    QPushButton* selectores[] = {cmdSeleccionarPunto1, cmdSeleccionarPunto2, cmdSeleccionarPunto3,
                                 cmdSeleccionarPunto4};
    for (int i = 0; i < 4; ++i) {
        // The array counts from 0 and Punto from 1: i = 0 ties cmdSeleccionarPunto1 to Co_PtoEmb,
        // and i = 3 ties cmdSeleccionarPunto4 to Co_PtoDes1.
        CuadroCombo* combo = Punto(i + 1);
        combo->setToolTip(tip);
        combo->setMinimumContentsLength(28);
        selectores[i]->setToolTip(tipBoton);
        CatalogosPlanificacion::ConectarCombo(combo, selectores[i], QStringLiteral("Punto %1").arg(i + 1),
                                              CatalogosPlanificacion::EnterCombo::Valida);
    }
    Lista = new ListaCatalogo(this, {.Grilla = Gr_CodReRuK,
                                     .Busqueda = lblBusqueda,
                                     .TituloBusqueda = Label7,
                                     .Comandos = {B_CamAlt, B_CamMod, cmdEliminar, cmdInActivar, cmdActivar, cmdImprimir},
                                     .Volver = B_CamVol,
                                     .Detalle = GR_MaeCam,
                                     .Clave = {QStringLiteral("Codigo")}});
    namespace F = Formulario;
    F::Poner(this, F::Columna({
        F::Campos({{"Punto &1:", Co_PtoEmb, cmdSeleccionarPunto1, "Punto &2:", Co_PtoEmb1, cmdSeleccionarPunto2, chkInActivo},
                   {"Punto &3:", Co_PtoDes, cmdSeleccionarPunto3, "Punto &4:", Co_PtoDes1, cmdSeleccionarPunto4, B_Buscar}})
            .EstiraColumna(1, 0),
        Lista->Capa().Estira(1),
    }));
    resize(1100, 560);
    // The box starts unticked, so the list begins with active journeys and only the inactivate
    // button applies; the toggled handler below swaps the two.
    cmdActivar->setVisible(false);

    // A new row of 0 or less is no data row, so the stops already shown stay.
    connect(Gr_CodReRuK, &vaSpread::LeaveCell, this, [this](int, int, int, int nuevaFila, bool*) {
        if (nuevaFila > 0)
            CargarParadasRecorrido(nuevaFila);
    });
    connect(B_Buscar, &QPushButton::clicked, this, &frmRecorridos::Buscar);
    connect(B_CamAlt, &QPushButton::clicked, this, &frmRecorridos::Agregar);
    connect(B_CamMod, &QPushButton::clicked, this, &frmRecorridos::Modificar);
    connect(cmdEliminar, &QPushButton::clicked, this, &frmRecorridos::EliminarRecorrido);
    connect(cmdInActivar, &QPushButton::clicked, this, &frmRecorridos::InactivarRecorrido);
    connect(cmdActivar, &QPushButton::clicked, this, &frmRecorridos::ActivarRecorrido);
    // The rows on show belong to the other state, so both grids are emptied and the user has to
    // search again. With no rows left, no command can act on a journey of the wrong state.
    connect(chkInActivo, &QCheckBox::toggled, this, [this](bool inactivos) {
        Gr_CodReRuK->SetMaxRows(0);
        GR_MaeCam->SetMaxRows(0);
        cmdActivar->setVisible(inactivos);
        cmdInActivar->setVisible(!inactivos);
    });
    connect(cmdImprimir, &QPushButton::clicked, this,
            [this] { SSActiveToolBars1->popup(cmdImprimir->mapToGlobal(QPoint(0, cmdImprimir->height()))); });
    // The letter goes to the report as it is. "T" needs no chosen row, while "C" and "B" do; of
    // these, only "C" sends the code of that row.
    connect(ID_ImprimirTodo, &QAction::triggered, this, [this] { ImprimirRecorridos(QStringLiteral("T")); });
    connect(ID_ImprimirSel, &QAction::triggered, this, [this] {
        if (HayFilaSeleccionada())
            ImprimirRecorridos(QStringLiteral("C"));
    });
    connect(ID_ImprimirBusqueda, &QAction::triggered, this, [this] {
        if (HayFilaSeleccionada())
            ImprimirRecorridos(QStringLiteral("B"));
    });
    NoSonCambios({this});
}

frmRecorridos::~frmRecorridos() = default;

// i runs from 1 to 4 and is not checked here, so callers must keep to that range. The order of the
// array is the order in which BuscarRecorridos sends the stops.
CuadroCombo* frmRecorridos::Punto(int i) const
{
    CuadroCombo* const puntos[] = {Co_PtoEmb, Co_PtoEmb1, Co_PtoDes, Co_PtoDes1};
    return puntos[i - 1];
}

// Takes what stands before the first blank: "ABC Terminal" gives "ABC". A text without a blank,
// like an empty combo, gives an empty string.
QString frmRecorridos::CodigoPunto(int i) const
{
    const QString texto = Punto(i)->currentText();
    const qsizetype blanco = texto.indexOf(u' ');
    return blanco < 0 ? QString() : texto.left(blanco).trimmed();
}

bool frmRecorridos::Form_Load()
{
    ClsAplicacion* app = Aplicacion();
    FuncionesVarias::AgregarEmpresaAlTitulo(this, Empresa);
    Lista->PrepararBusqueda();
    app->CargarControlesMR(this, Llamada(QStringLiteral("frmRecorridos_Design")), false);
    // The first result of the design call goes to CargarControlesMR, and the two settings come in
    // the next one, so the order of these calls matters. Without that second result both settings
    // keep their 0, and a field that is not a whole number also gives 0.
    if (app->HayMasResultados() && app->ConsultarSQLMR(true, Sentencia::Pendiente(), false)) {
        ParametroReporte = app->Campo(1).trimmed().toInt();
        PermiteTramosNegativos = app->Campo(2).trimmed().toInt();
    }
    // Comes after the controls are loaded, so the window opens with no stop typed, whatever that
    // load left in the combos.
    for (int i = 1; i <= 4; ++i)
        Punto(i)->setEditText(QString());
    for (vaSpread* g : {Gr_CodReRuK, GR_MaeCam}) {
        g->SetMaxRows(0);
        g->SetMaxCols(0);
    }
    return true;
}

QString frmRecorridos::Dato(const QString& columna, int fila) const { return Lista->Dato(columna, fila); }

void frmRecorridos::Buscar()
{
    bool vacios = true;
    // A combo holding only blanks counts as empty, and one with text is enough to search.
    for (int i = 1; i <= 4; ++i)
        vacios = vacios && Punto(i)->currentText().trimmed().isEmpty();
    if (vacios) {
        Plataforma::MostrarMensaje(QStringLiteral("Por favor, seleccione al menos un punto"));
        return;
    }
    BuscarRecorridos();
    // The first row's stops are asked for directly, without waiting for a LeaveCell, which comes
    // only when the user moves through the list.
    CargarParadasRecorrido(1);
    Lista->Buscador().SetTextoBusqueda(QString());
    Lista->Buscador().RealizarBusqueda();
    Lista->Buscador().SetColumnaBusqueda(1);
    Lista->Buscador().SetearColumnaBusqueda();
}

// Reads the list for the four stops and the state ticked in chkInActivo: "1" asks for the inactive
// journeys, "0" for the active ones. ReleerRecorridos uses it too, so the message about no
// journeys can also appear after a command has taken the last one off the list.
void frmRecorridos::BuscarRecorridos()
{
    Aplicacion()->CargarSQL(Gr_CodReRuK,
                                   Llamada(QStringLiteral("Recorridos_Grilla3"))
                                       .Texto(Empresa)
                                       .Texto(CodigoPunto(1))
                                       .Texto(CodigoPunto(2))
                                       .Texto(CodigoPunto(3))
                                       .Texto(CodigoPunto(4))
                                       .Texto(chkInActivo->isChecked() ? QStringLiteral("1") : QStringLiteral("0")),
                                   false, true);
    if (Gr_CodReRuK->MaxRows() == 0)
        Plataforma::MostrarMensaje(QStringLiteral("No existen recorridos que incluyan a esta/s paradas"));
    QString titulo = QStringLiteral("Inactiv. Comentario");
    const int col = FuncionesVarias::GrillaBuscarColumna(Gr_CodReRuK, titulo);
    // Width 0 hides the column but keeps it in the grid, so Modificar can still read it by its
    // title.
    if (col > 0 && !chkInActivo->isChecked())
        Gr_CodReRuK->SetColWidth(col, 0);
}

// Finds the journey's code by column title in the given row, counted from 1, and replaces the
// stops shown. The highlight is put on again after each load, because the rows are new.
void frmRecorridos::CargarParadasRecorrido(int fila)
{
    Aplicacion()->CargarSQL(GR_MaeCam,
                                   Llamada(QStringLiteral("Recorridos_Items_Grilla_Dist2"))
                                       .Texto(Empresa)
                                       .Texto(Dato(QStringLiteral("Codigo"), fila)),
                                   false, true);
    GR_MaeCam->SetOperationMode(ModoOperacion::SoloLectura);
    MarcarParadasBuscadas();
}

// Compares the first three characters of each combo with column 1 of the stops, and paints the
// whole row on an exact match. With "ABC Terminal" in a combo, the row whose code is "ABC" turns
// yellow.
void frmRecorridos::MarcarParadasBuscadas()
{
    QStringList codigos;
    for (int i = 1; i <= 4; ++i)
        codigos << Punto(i)->currentText().left(3);
    GR_MaeCam->SetReDraw(false);
    for (int f = 1; f <= GR_MaeCam->MaxRows(); ++f) {
        const QString codigo = GR_MaeCam->GetText(1, f);
        // Empty combos put empty strings in the list, so without the first test a row with no code
        // would be painted as a match.
        if (!codigo.isEmpty() && codigos.contains(codigo))
            GR_MaeCam->Celdas(1, f, GR_MaeCam->MaxCols(), f).SetBackColor(QColor(255, 255, 128));
    }
    GR_MaeCam->SetReDraw(true);
}

void frmRecorridos::ReleerRecorridos()
{
    Lista->Recargar([this] {
        BuscarRecorridos();
        Lista->Buscador().SetTextoBusqueda(QString());
        Lista->Buscador().RealizarBusqueda();
    });
    // Asked after the reload, since the journey may now be on another row or gone. With none
    // chosen the stops are emptied, so they don't stay on show for a journey that isn't there.
    if (const int fila = Lista->FilaElegida(); fila > 0)
        CargarParadasRecorrido(fila);
    else
        GR_MaeCam->SetMaxRows(0);
}

// Shows the message itself, so callers just return when it gives false.
bool frmRecorridos::HayFilaSeleccionada()
{
    if (Lista->HayFilaVisible() && Lista->FilaElegida() > 0)
        return true;
    Plataforma::MostrarMensaje(QStringLiteral("No hay ninguna fila seleccionada"));
    return false;
}

// Reads the answers of one call in order: first whether a service uses the journey, then the
// models that do. Use by a service stops a deletion but lets a modification go on with the waits
// only; use by models stops a deletion and makes a modification ask.
frmRecorridos::Uso frmRecorridos::RecorridoEnUso(const QString& codigo, bool paraEliminar)
{
    ClsAplicacion* app = Aplicacion();
    const bool filas = app->ConsultarSQLMR(
        false, Llamada(QStringLiteral("Recorrido_EnUso")).Texto(Empresa).Texto(codigo), false);
    if (filas && app->Campo(1).trimmed() == QLatin1String("1")) {
        Plataforma::MostrarMensaje(QStringLiteral("Ese recorrido ya está en uso en un servicio"));
        ModificacionCancelada = false;
        return paraEliminar ? Uso::Detener : Uso::SoloEsperas;
    }
    if (!app->HayMasResultados())
        return Uso::Libre;
    if (paraEliminar) {
        // A row in the second result is enough to stop the deletion; an empty result leaves the
        // journey free.
        if (app->ConsultarSQLMR(true, Sentencia::Pendiente(), false)) {
            Plataforma::MostrarMensaje(QStringLiteral("Ese recorrido ya está en uso en uno o más modelos"));
            return Uso::Detener;
        }
        return Uso::Libre;
    }
    if (!filas)
        return Uso::Libre;
    auto aviso = std::make_unique<frmRecorridosEnModelo>(this);
    aviso->CodigoRecorrido = codigo;
    // The dialog is shown only when its grid was loaded, but GetContinuar is asked in both cases
    // and decides whether the modification goes on.
    if (aviso->CargarGrillaModelos())
        Plataforma::MostrarModal(aviso.get());
    if (aviso->GetContinuar())
        return Uso::Libre;
    ModificacionCancelada = true;
    return Uso::Detener;
}

bool frmRecorridos::RecorridoEnCurso(const QString& codigo)
{
    ClsAplicacion* app = Aplicacion();
    // The field is read only when the query gave true; otherwise the journey counts as not
    // running.
    return app->ConsultarSQL(Llamada(QStringLiteral("Recorrido_EnCurso")).Texto(Empresa).Texto(codigo))
           && app->Campo(QStringLiteral("EnCurso")).trimmed() == QLatin1String("1");
}

// Does nothing unless the editor left Exito true. With the four combos empty there is no search to
// repeat, so the list stays as it was.
void frmRecorridos::BuscarSiHayPuntos()
{
    if (!Exito)
        return;
    for (int i = 1; i <= 4; ++i)
        if (!Punto(i)->currentText().trimmed().isEmpty()) {
            ReleerRecorridos();
            return;
        }
}

void frmRecorridos::Agregar()
{
    // Lowered before the editor opens, so a true left by an earlier save can't be taken for this
    // one. The editor writes it back by name through Fijar.
    Exito = false;
    auto editor = std::make_unique<frmRecorridosABM>(this);
    editor->Fijar("Empresa", Empresa);
    editor->TipoOperacion = 0;
    editor->PermiteTramosNegativos = PermiteTramosNegativos;
    Plataforma::MostrarModal(editor.get());
    editor.reset();
    BuscarSiHayPuntos();
}

void frmRecorridos::Modificar()
{
    if (!HayFilaSeleccionada())
        return;
    const int fila = Gr_CodReRuK->ActiveRow();
    const QString codigo = Dato(QStringLiteral("Codigo"), fila);
    const Uso uso = RecorridoEnUso(codigo, false);
    // RecorridoEnUso has already shown its message or dialog, so nothing more is said here.
    if (uso == Uso::Detener)
        return;
    Exito = false;
    auto editor = std::make_unique<frmRecorridosABM>(this);
    editor->Fijar("Empresa", Empresa);
    editor->TipoOperacion = 1;
    // SoloEsperas, the answer when a service uses the journey, opens the editor with everything
    // but the waits locked.
    editor->SoloTiemposEspera = uso == Uso::SoloEsperas;
    editor->CodigoRecorrido = codigo;
    editor->CodigoRuta = Dato(QStringLiteral("Ruta"), fila);
    // Read by position, unlike the other values. The editor shows this figure only until
    // RecalcularDistancias puts its own total in its place.
    editor->Distancia = Gr_CodReRuK->GetText(4, fila).trimmed().toInt();
    editor->Comentario = Dato(QStringLiteral("Comentario"), fila);
    editor->InActivo = chkInActivo->isChecked() ? 1 : 0;
    editor->InactivoComentario = Dato(QStringLiteral("Inactiv. Comentario"), fila);
    editor->PermiteTramosNegativos = PermiteTramosNegativos;
    Plataforma::MostrarModal(editor.get());
    editor.reset();
    BuscarSiHayPuntos();
}

void frmRecorridos::EliminarRecorrido()
{
    if (!HayFilaSeleccionada())
        return;
    const QString codigo = Dato(QStringLiteral("Codigo"), Gr_CodReRuK->ActiveRow());
    // When deleting, the check answers only Libre or Detener, and the user has already been told
    // why.
    if (RecorridoEnUso(codigo, true) != Uso::Libre)
        return;
    if (Plataforma::MostrarMensaje(QStringLiteral("¿Está seguro de eliminar al recorrido seleccionado?"),
                                   vb::vbYesNo + vb::vbQuestion)
        != vb::vbYes)
        return;
    // A service or a model may have taken it meanwhile: the server's answer says.
    RespuestaGrabacion::Grabar(
        *Aplicacion(),
        Llamada(QStringLiteral("Recorridos_Eliminar")).Texto(Empresa).Texto(codigo))
        .Informar(QStringLiteral("No se pudo eliminar el recorrido"));
    // Runs whatever the server answered, so the list also shows what changed meanwhile when the
    // deletion was refused.
    ReleerRecorridos();
}

void frmRecorridos::InactivarRecorrido()
{
    // With the box ticked the journeys listed are inactive already, so there is nothing to do.
    if (!HayFilaSeleccionada() || chkInActivo->isChecked())
        return;
    const QString codigo = Dato(QStringLiteral("Codigo"), Gr_CodReRuK->ActiveRow());
    // The question comes only for a journey in course; otherwise the dialog opens straight away.
    if (RecorridoEnCurso(codigo)
        && Plataforma::MostrarMensaje(QStringLiteral("El recorrido: ") + codigo
                                          + QStringLiteral(" se encuentra en uso.  ¿Desea Inactivarlo? "),
                                      vb::vbYesNo + vb::vbCritical)
               != vb::vbYes)
        return;
    auto dialogo = std::make_unique<frmRecorridosAnular>(this);
    dialogo->Empresa = Empresa;
    dialogo->Codigo = codigo;
    Plataforma::MostrarModal(dialogo.get());
    if (dialogo->GetExito())
        ReleerRecorridos();
}

void frmRecorridos::ActivarRecorrido()
{
    if (Gr_CodReRuK->MaxRows() == 0 || !HayFilaSeleccionada())
        return;
    const QString codigo = Dato(QStringLiteral("Codigo"), Gr_CodReRuK->ActiveRow());
    if (Plataforma::MostrarMensaje(QStringLiteral("¿Desea Activar el recorrido: ") + codigo + QStringLiteral("?"),
                                   vb::vbYesNo + vb::vbCritical)
        != vb::vbYes)
        return;
    // The same procedure inactivates and activates: "0" in the last place makes the journey
    // active, with a single blank in place of the comment.
    const RespuestaGrabacion r = RespuestaGrabacion::Grabar(*Aplicacion(),
                                                            Llamada(QStringLiteral("Recorridos_InActivar"))
                                                                .Texto(Empresa)
                                                                .Texto(codigo)
                                                                .Texto(QStringLiteral(" "))
                                                                .Texto(QStringLiteral("0")),
                                                            {"Error", "Msg"});
    // Without an answer the list is not read again and no message is shown from here; only a
    // refusal that came back gets the one below.
    if (r.EstadoRespuesta() == RespuestaGrabacion::Estado::SinRespuesta)
        return;
    if (r.Aceptada())
        ReleerRecorridos();
    else
        Plataforma::MostrarMensaje(QStringLiteral("Error: ") + r.Mensaje());
}

// Prepares the heading and the code for the report. "C" names the chosen journey, "T" says all of
// them, and any other letter keeps the list of stops searched, with a blank as the code.
void frmRecorridos::ImprimirRecorridos(const QString& tipo)
{
    QString paradas = chkInActivo->isChecked() ? QStringLiteral("Recorridos INACTIVOS que incluyen a : ")
                                               : QStringLiteral("Recorridos ACTIVOS que incluyen a : ");
    for (int i = 1; i <= 4; ++i) {
        // Only blanks at the end are removed; a combo of nothing but blanks ends up empty and is
        // left out.
        QString texto = Punto(i)->currentText();
        while (texto.endsWith(u' '))
            texto.chop(1);
        if (!texto.isEmpty())
            paradas += texto + QStringLiteral(" - ");
    }
    // Takes off the last " - ": "... a : ABC Centro - DEF Norte - " ends in "DEF Norte". With no
    // stop typed the three characters removed are the closing " : ".
    paradas.chop(3);
    QString codigo = QStringLiteral(" ");
    if (tipo == QLatin1String("C")) {
        codigo = Dato(QStringLiteral("Codigo"), Gr_CodReRuK->ActiveRow());
        paradas = QStringLiteral("Recorrido: ") + codigo;
    } else if (tipo == QLatin1String("T")) {
        paradas = QStringLiteral("Recorrido: Todos");
    }
    CatalogosPlanificacion::EjecutarReporte(
        Reporte.Control(), QStringLiteral("Recorridos_Reporte2.Rpt"), {QString::number(ParametroReporte), codigo, tipo},
        {QStringLiteral("Usuario = ") + FuncionesVarias::EntreComillas2(Aplicacion()->Usuario),
         QStringLiteral("Paradas = ") + FuncionesVarias::EntreComillas2(paradas)});
}

ZOLM_VENTANA(frmRecorridos)

#include "moc_frmRecorridos.cpp"
