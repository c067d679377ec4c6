/*
 * Runs the editing window for an off-line service from its controls, a stored record and the
 * pieces its subclasses supply through virtual methods. The constructor creates and wires the
 * controls, Componer places them, and Form_Load fills the lists and switches before CargarServicio
 * puts a stored record over the defaults. While either of them fills the boxes, m_cargando keeps
 * the change handlers quiet. Accepting runs ValidarDatos and then GrabarServicio, which sends the
 * subclass's batch and closes; printing saves silently first and leaves the window open.
 * FechaOriginal, NuevaFecha and Fecha together track the departure that identifies the service, so
 * a save that moves it has to update all three.
 */
#include "EditorFueraLinea.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "platform/ArchivosPrograma.h"
#include "platform/ControlReporte.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/RelojSistema.h"
#include "platform/fpDateTime.h"
#include "platform/fpDoubleSingle.h"
#include "platform/fpLongInteger.h"
#include "ui/ComboBusqueda.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/FuncionesVarias_Reportes.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace EditorFueraLineaInterno {

const QString kTitulo = QStringLiteral("Servicio Fuera de Línea");

// A departure as the board and the board's dialogs hold it: day first, or month first.
QDateTime LeerSalida(const QString& texto)
{
    const QString t = texto.trimmed();
    // fromString needs the whole text to match, hence separate entries for single digits, for
    // seconds and for a date alone. A date alone yields midnight.
    for (const QString& formato : {QStringLiteral("dd/MM/yyyy HH:mm"), QStringLiteral("d/M/yyyy H:mm"),
                                   QStringLiteral("dd/MM/yyyy HH:mm:ss"), QStringLiteral("dd/MM/yyyy")}) {
        const QDateTime valor = QDateTime::fromString(t, formato);
        if (valor.isValid())
            return valor;
    }
    for (const QString& formato : {QStringLiteral("MM/dd/yyyy HH:mm"), QStringLiteral("yyyy-MM-dd HH:mm:ss"),
                                   QStringLiteral("yyyy-MM-dd HH:mm")}) {
        const QDateTime valor = QDateTime::fromString(t, formato);
        if (valor.isValid())
            return valor;
    }
    return {};
}

// Joins a date box and a time box into one moment. If either is empty the result is null, never a
// date with an assumed midnight, so callers can tell an incomplete departure from one at 00:00.
QDateTime DeCajas(const fpDateTime* fecha, const fpDateTime* hora)
{
    if (fecha->Vacio() || hora->Vacio())
        return {};
    return QDateTime(fecha->Fecha(), hora->Hora());
}

// Gives the box its hour and minute format and returns the same pointer, so the constructor can
// create and format a time box in one expression.
fpDateTime* Hora(fpDateTime* campo)
{
    campo->SetFormato(QStringLiteral("HH:mm"));
    return campo;
}

} // namespace EditorFueraLineaInterno
} // namespace

// Builds the controls and their connections but no layout. The places of the legs come from pure
// virtual methods, which cannot be called while the base is being constructed, so the subclass
// hands those widgets to Componer later.
EditorFueraLinea::EditorFueraLinea(QWidget* padre, bool formatoNuevo)
    : Ventana(padre, EditorFueraLineaInterno::kTitulo, QStringLiteral("Servicios en Venta")), m_formatoNuevo(formatoNuevo)
{
    namespace I = EditorFueraLineaInterno;
    SSTab1 = Control<QTabWidget>("SSTab1");
    txtCodigoAutorizacion = Control<QLineEdit>("txtCodigoAutorizacion");
    txtCodigoAutorizacion->setMaxLength(20);
    fpValorKM = Control<fpDoubleSingle>("fpValorKM");
    fpCantCopias = Control<fpLongInteger>("fpCantCopias");
    lblCantCopias = Control<QLabel>("lblCantCopias", QStringLiteral("Cantidad de Copias"));
    cmbServicioClase = Control<CuadroCombo>("cmbServicioClase");
    cmdSeleccionarClase = Control<QPushButton>("cmdSeleccionarClase");
    chkServicioEspecial = Control<QCheckBox>("chkServicioEspecial", QStringLiteral("Servicio Especial"));
    cboCabTrafico = Control<CuadroCombo>("cboCabTrafico");
    cmdSeleccionarCabTrafico = Control<QPushButton>("cmdSeleccionarCabTrafico");
    chkEliminado = Control<QCheckBox>("chkEliminado", QStringLiteral("Servicio Eliminado"));
    cmbLinea = Control<CuadroCombo>("cmbLinea");
    cmdSeleccionarLinea = Control<QPushButton>("cmdSeleccionarLinea");
    cmbCalidades = Control<CuadroCombo>("cmbCalidades");
    cmdSeleccionarCalidad = Control<QPushButton>("cmdSeleccionarCalidad");
    cmbPlanoMicro = Control<CuadroCombo>("cmbPlanoMicro");
    cmdSeleccionarPlanoMicro = Control<QPushButton>("cmdSeleccionarPlanoMicro");
    cmdVerPlanoMicro = Control<QPushButton>("cmdVerPlanoMicro", QStringLiteral("Ver"));
    cmdVerPlanoMicro->setToolTip(QStringLiteral("Consultar plano de micro"));
    lblDistanciaTotal = Control<QLabel>("lblDistanciaTotal");
    lblDistanciaTotal->setFrameShape(QFrame::StyledPanel);
    lblDistanciaTotal->setMinimumWidth(80);
    fraIda = Control<QGroupBox>("fraIda", QStringLiteral("Ida"));
    fraControles = Control<QGroupBox>("fraControles", QStringLiteral("Vuelta"));
    fpFechaOrigen = Control<fpDateTime>("fpFechaOrigen");
    fpHoraOrigen = I::Hora(Control<fpDateTime>("fpHoraOrigen"));
    fpFechaIdaDestino = Control<fpDateTime>("fpFechaIdaDestino");
    fpHoraIdaDestino = I::Hora(Control<fpDateTime>("fpHoraIdaDestino"));
    fpDistanciaIda = Control<fpDoubleSingle>("fpDistanciaIda");
    cmdIgual = Control<QPushButton>("cmdIgual", QStringLiteral("="));
    cmdIgual->setToolTip(QStringLiteral("Iguala fecha desde y fecha hasta"));
    fpFechaVueltaOrigen = Control<fpDateTime>("fpFechaVueltaOrigen");
    fpHoraVueltaOrigen = I::Hora(Control<fpDateTime>("fpHoraVueltaOrigen"));
    fpFechaVueltaDestino = Control<fpDateTime>("fpFechaVueltaDestino");
    fpHoraVueltaDestino = I::Hora(Control<fpDateTime>("fpHoraVueltaDestino"));
    fpDistanciaVuelta = Control<fpDoubleSingle>("fpDistanciaVuelta");
    cmdIgualVuelta = Control<QPushButton>("cmdIgualVuelta", QStringLiteral("="));
    cmdIgualVuelta->setToolTip(QStringLiteral("Iguala fecha desde y fecha hasta"));
    // A fixed width keeps the two "=" buttons narrow beside their dates.
    for (QPushButton* b : {cmdIgual, cmdIgualVuelta})
        b->setFixedWidth(28);
    SSFrame3 = Control<QGroupBox>("SSFrame3", QStringLiteral("Observaciones"));
    txtObservaciones = Control<QPlainTextEdit>("txtObservaciones");
    txtObservaciones->setMinimumHeight(txtObservaciones->fontMetrics().lineSpacing() * 3 + 12);
    chkModoAltaSimple = Control<QCheckBox>("chkModoAltaSimple", QStringLiteral("Modo Alta Simple"));
    txtContratante = Control<QLineEdit>("txtContratante");
    txtContratante2 = Control<QLineEdit>("txtContratante2");
    txtPeajes = Control<QLineEdit>("txtPeajes");
    txtGastosConductores = Control<QLineEdit>("txtGastosConductores");
    txtServiciosenDestino = Control<QLineEdit>("txtServiciosenDestino");
    txtRutasaTomarIDA = Control<QLineEdit>("txtRutasaTomarIDA");
    txtRutasaTomarVuelta = Control<QLineEdit>("txtRutasaTomarVuelta");
    // The format decides how long these seven texts may be: 60 characters in the new one, 30 in
    // the old one. They go out as typed in AgregarRegistro, so this is where their length is held.
    for (QLineEdit* e : {txtContratante, txtContratante2, txtPeajes, txtGastosConductores, txtServiciosenDestino,
                         txtRutasaTomarIDA, txtRutasaTomarVuelta})
        e->setMaxLength(m_formatoNuevo ? 60 : 30);
    cmdImprimir = Control<QPushButton>("cmdImprimir", QStringLiteral("&Imprimir"));
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));
    // Hidden by default; Form_Load shows it in consultation, where it takes the place of the
    // accept and cancel buttons.
    cmdVolver->hide();
    mnuInforme = new QMenu(QStringLiteral("Informe"), this);
    mnuInforme->setObjectName(QStringLiteral("mnuInforme"));
    QAction* con = mnuInforme->addAction(QStringLiteral("&Con Listado Pasajeros"));
    con->setObjectName(QStringLiteral("mnuConListado"));
    QAction* sin = mnuInforme->addAction(QStringLiteral("&Sin Listado Pasajeros"));
    sin->setObjectName(QStringLiteral("mnuSinListado"));

    // One row of the table that ties a combo to its search button, so that all five are set up by
    // the same loop and differ only in the values listed.
    struct Union {
        CuadroCombo* combo;
        QPushButton* boton;
        const char* titulo;
        const char* ayuda;
        ComboBusqueda::Validar escribir;
        ComboBusqueda::ConEnter enter;
        ComboBusqueda::Atajo atajo;
    };
    // Four rows share the same rules for typed codes, Enter and the shortcut. The head office row
    // differs in all three: its typed text is optional, Enter does nothing and no shortcut is
    // bound.
    const Union uniones[] = {
        {cmbServicioClase, cmdSeleccionarClase, "Clase de Servicio", "Selección de Clase de Servicio (CTRL-S sobre el combo)",
         ComboBusqueda::Validar::Codigo, ComboBusqueda::ConEnter::BuscaTexto, ComboBusqueda::Atajo::AlSoltar},
        {cmbPlanoMicro, cmdSeleccionarPlanoMicro, "PlanoMicro", "Selección de Plano de micro (CTRL-S sobre el combo)",
         ComboBusqueda::Validar::Codigo, ComboBusqueda::ConEnter::BuscaTexto, ComboBusqueda::Atajo::AlSoltar},
        {cmbCalidades, cmdSeleccionarCalidad, "Calidades", "Selección de Calidad (CTRL-S sobre el combo)",
         ComboBusqueda::Validar::Codigo, ComboBusqueda::ConEnter::BuscaTexto, ComboBusqueda::Atajo::AlSoltar},
        {cmbLinea, cmdSeleccionarLinea, "Linea", "Selección de Línea (CTRL-S sobre el combo)", ComboBusqueda::Validar::Codigo,
         ComboBusqueda::ConEnter::BuscaTexto, ComboBusqueda::Atajo::AlSoltar},
        {cboCabTrafico, cmdSeleccionarCabTrafico, "Servicio Fuera de Línea",
         "Selección de Cabecera del tráfico (CTRL-S sobre el combo)", ComboBusqueda::Validar::Opcional,
         ComboBusqueda::ConEnter::Nada, ComboBusqueda::Atajo::Ninguno},
    };
    for (const Union& u : uniones) {
        u.combo->setEditable(true);
        u.combo->setMinimumWidth(220);
        // The exit rule is the same for every combo: a text that is not valid is emptied when the
        // user leaves it. ValidarDatos relies on this when it tests the plan and the quality only
        // for being empty.
        ComboBusqueda::Unir(u.combo, u.boton,
                            {.Titulo = QString::fromUtf8(u.titulo), .AyudaBoton = QString::fromUtf8(u.ayuda), .CtrlS = u.atajo,
                             .AlEscribir = u.escribir, .Enter = u.enter, .AlSalir = ComboBusqueda::Salida::VaciaSiInvalido});
    }

    // The checks must pass before the save, because GrabarServicio does not repeat them and builds
    // its key from boxes it takes to be complete.
    connect(cmdAceptar, &QPushButton::clicked, this, [this] {
        if (ValidarDatos())
            GrabarServicio(false);
    });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { Cerrar(false); });
    connect(cmdVolver, &QPushButton::clicked, this, [this] { Cerrar(false); });
    // The service's data; the copies and the simple mode only say how it is made and printed.
    VigilarCambios({this});
    // Without this exclusion, changing the number of copies or the mode would count as an unsaved
    // change to the service.
    NoSonCambios({fpCantCopias, chkModoAltaSimple});
    connect(cmdImprimir, &QPushButton::clicked, this,
            [this] { mnuInforme->popup(cmdImprimir->mapToGlobal(QPoint(0, cmdImprimir->height()))); });
    // The "1" or "0" is passed through ImprimirServicio unchanged to ParametrosReporte, where each
    // format decides how its report receives it.
    connect(con, &QAction::triggered, this, [this] { ImprimirServicio(QStringLiteral("1")); });
    connect(sin, &QAction::triggered, this, [this] { ImprimirServicio(QStringLiteral("0")); });
    connect(cmdVerPlanoMicro, &QPushButton::clicked, this, &EditorFueraLinea::VerPlanoMicro);
    // Copies the date only; the arrival time stays as it is. When the copy changes the arrival
    // date, the textChanged connection below also runs ProponerSalidaVuelta.
    connect(cmdIgual, &QPushButton::clicked, this, [this] { fpFechaIdaDestino->SetFecha(fpFechaOrigen->Fecha()); });
    connect(cmdIgualVuelta, &QPushButton::clicked, this,
            [this] { fpFechaVueltaDestino->SetFecha(fpFechaVueltaOrigen->Fecha()); });
    // The total follows either leg as it is typed. The loading guard matters because
    // CargarServicio clears both legs, and recomputing then would show 0 in place of the stored
    // total.
    for (fpDoubleSingle* d : {fpDistanciaIda, fpDistanciaVuelta})
        connect(d, &QLineEdit::textChanged, this, [this] {
            if (!m_cargando)
                CalcularDistanciaTotal();
        });
    // The simple mode proposes the return from the outbound arrival and distance.
    for (fpDateTime* llegada : {fpFechaIdaDestino, fpHoraIdaDestino})
        connect(llegada, &QLineEdit::textChanged, this, &EditorFueraLinea::ProponerSalidaVuelta);
    // In simple mode the return is taken to be as long as the outbound leg. With an empty return,
    // typing 350 first gives a total of 350; the copy then changes the return's text, and the
    // handler above makes it 700. The copy is skipped where the format does not require a return.
    connect(fpDistanciaIda, &QLineEdit::textChanged, this, [this] {
        if (chkModoAltaSimple->isChecked() && !m_cargando && VueltaObligatoria())
            fpDistanciaVuelta->SetValue(fpDistanciaIda->Value());
    });
}

// The subclass calls this once its own place widgets exist. It puts the group boxes inside the
// pages of SSTab1, which is what lets Form_Load find and disable them there in consultation.
void EditorFueraLinea::Componer(QWidget* lugaresIda, QWidget* lugaresVuelta, QWidget* adicionales)
{
    namespace F = Formulario;
    // Both legs share this arrangement: the places on top, then departure, arrival and distance.
    // Only the departure row carries the "=" button, since the copy runs from departure to
    // arrival.
    const auto tramo = [this](QGroupBox* marco, QWidget* lugares, fpDateTime* fs, fpDateTime* hs, fpDateTime* fl, fpDateTime* hl,
                              fpDoubleSingle* dist, QPushButton* igual) {
        F::Poner(marco, F::Columna({F::Control(lugares),
                                    F::Campos({{"Fecha ", fs, hs, igual}, {"Fecha ", fl, hl}, {"Distancia (kms.)", dist}})}));
    };
    tramo(fraIda, lugaresIda, fpFechaOrigen, fpHoraOrigen, fpFechaIdaDestino, fpHoraIdaDestino, fpDistanciaIda, cmdIgual);
    tramo(fraControles, lugaresVuelta, fpFechaVueltaOrigen, fpHoraVueltaOrigen, fpFechaVueltaDestino, fpHoraVueltaDestino,
          fpDistanciaVuelta, cmdIgualVuelta);
    F::Poner(SSFrame3, F::Columna({txtObservaciones}));

    auto* datos = new QGroupBox(QStringLiteral("Datos del Servicio"));
    F::Poner(datos, F::Campos({
                        {"Cod. Autori&zación", txtCodigoAutorizacion, "Valor KM", fpValorKM},
                        {"Clas&e", F::Fila({cmbServicioClase, cmdSeleccionarClase}), lblCantCopias,
                         F::Fila({fpCantCopias, chkEliminado})},
                        {"Cab. &Tráfico", F::Fila({cboCabTrafico, cmdSeleccionarCabTrafico}), "", chkServicioEspecial},
                        {"&Linea", F::Fila({cmbLinea, cmdSeleccionarLinea}), "Cal&idad",
                         F::Fila({cmbCalidades, cmdSeleccionarCalidad})},
                        {"&Plano Micro", F::Fila({cmbPlanoMicro, cmdSeleccionarPlanoMicro, cmdVerPlanoMicro}),
                         "Distancia total (kms.)", lblDistanciaTotal},
                    }));
    // The first page holds what ValidarDatos checks in this class, plus the remarks and the simple
    // mode; the free texts about the contract and the trip go to the second.
    auto* pagina1 = new QWidget;
    F::Poner(pagina1, F::Columna({datos, F::Fila({fraIda, fraControles}), SSFrame3, chkModoAltaSimple}));

    auto* contratante = new QGroupBox(QStringLiteral("Contratante"));
    F::Poner(contratante, F::Columna({txtContratante, txtContratante2}));
    auto* datos2 = new QGroupBox(QStringLiteral("Datos del Servicio"));
    // This box has the same title as the one on the first page, so the object name is what tells
    // them apart.
    datos2->setObjectName(QStringLiteral("fraDatosAdicionales"));
    F::Poner(datos2, F::Campos({{"Peajes a Cargo de ", txtPeajes}, {"Gastos de Conductores a Cargo de", txtGastosConductores}}));
    auto* ida2 = new QGroupBox(QStringLiteral("Ida"));
    F::Poner(ida2, F::Campos({{"Servicios en Destino", txtServiciosenDestino}, {"Rutas a Tomar", txtRutasaTomarIDA}}));
    auto* vuelta2 = new QGroupBox(QStringLiteral("Vuelta"));
    F::Poner(vuelta2, F::Campos({{"Rutas a Tomar", txtRutasaTomarVuelta}}));
    auto* pagina2 = new QWidget;
    // The subclass's additional widget takes the stretch, so it receives the spare height of the
    // page while the text boxes keep theirs.
    F::Poner(pagina2, F::Columna({F::Fila({contratante, datos2}), F::Fila({ida2, vuelta2}), F::Control(adicionales).Estira(1)}));
    SSTab1->addTab(pagina1, QStringLiteral("Datos del Servicio"));
    SSTab1->addTab(pagina2, QStringLiteral("Datos Adicionales"));

    F::Poner(this, F::Columna({F::Control(SSTab1).Estira(1), F::Botones({}, {cmdVolver, cmdImprimir, cmdAceptar, cmdCancelar})}));
}

// Parses Fecha on each call instead of keeping a date, so a departure moved by GrabarServicio is
// seen at once by the report parameters.
QDateTime EditorFueraLinea::SalidaClave() const { return EditorFueraLineaInterno::LeerSalida(Fecha); }

// Writes the month first, as the save and query calls of this window do: 5 March 2024 at 14:30
// becomes "03/05/2024 14:30". An incomplete pair gives an empty text. LeerSalida would read that
// same text as 3 May, so it must not be stored in Fecha as it is.
QString EditorFueraLinea::EnLlamada(const fpDateTime* fecha, const fpDateTime* hora)
{
    const QDateTime valor = EditorFueraLineaInterno::DeCajas(fecha, hora);
    return valor.isValid() ? valor.toString(QStringLiteral("MM/dd/yyyy HH:mm")) : QString();
}

// The values are added by position, without names, so adding, removing or swapping one shifts what
// each later parameter receives in both formats' save calls.
void EditorFueraLinea::AgregarRegistro(Llamada& alta) const
{
    const auto codigo = [](const CuadroCombo* c) { return FuncionesVarias::ComboObtenerCodigo(c); };
    // The distance sent is the text of the label, not the sum of the legs. This keeps the stored
    // total when a service is loaded and saved without retyping its legs, which are then empty.
    alta.Texto(lblDistanciaTotal->text())
        .Texto(codigo(cmbPlanoMicro))
        .Texto(codigo(cmbLinea))
        .Texto(codigo(cmbCalidades))
        .Texto(txtObservaciones->toPlainText())
        .Texto(Aplicacion()->Usuario)
        .Texto(txtServiciosenDestino->text())
        .Texto(txtRutasaTomarIDA->text())
        .Texto(txtRutasaTomarVuelta->text())
        .Texto(txtGastosConductores->text())
        .Texto(txtPeajes->text())
        .Texto(txtContratante->text())
        .Texto(txtContratante2->text());
}

// Positional like AgregarRegistro. The new departure is sent empty unless GrabarServicio found
// that it moved, so NuevaFecha has to be settled before the batch is built.
void EditorFueraLinea::AgregarServicio(Llamada& alta, const QString& operacion, qint64 copias) const
{
    // The head office goes as the whole text of its combo, while the class goes as the code
    // extracted from its own. The value per kilometre is sent with two decimals.
    alta.Texto(Servicio)
        .Texto(operacion)
        .Entero(copias)
        .Texto(NuevaFecha)
        .Texto(cboCabTrafico->currentText())
        .Numero(fpValorKM->Valor(), 2)
        .Entero(chkServicioEspecial->isChecked() ? 1 : 0)
        .Texto(FuncionesVarias::ComboObtenerCodigo(cmbServicioClase))
        .Texto(txtCodigoAutorizacion->text());
}

QString EditorFueraLinea::SalidaDeCajas() const { return EnLlamada(fpFechaOrigen, fpHoraOrigen); }

// The order matters: the lists must be filled before CargarServicio can match stored codes against
// them, and the permission and consultation rules come last so that they act on the final
// contents.
bool EditorFueraLinea::Form_Load()
{
    FuncionesVarias::CentrarFormulario(this);
    ClsAplicacion* app = Aplicacion();
    // Set-up of the boxes; every date takes the service's date.
    for (fpDateTime* f : {fpFechaOrigen, fpFechaIdaDestino, fpFechaVueltaOrigen, fpFechaVueltaDestino})
        FuncionesVarias::ConfigurarFecha(f);
    for (fpDoubleSingle* d : {fpDistanciaIda, fpDistanciaVuelta})
        NEEDED1::ConfigurarDecimal(d);
    NEEDED1::ConfigurarDecimal(fpValorKM);
    fpValorKM->SetRango(0, 99999999.99);
    // Raised before the first value is set and lowered once the defaults are in, so that filling
    // the boxes neither recomputes the total nor proposes a return.
    m_cargando = true;
    // The times start empty on purpose of the checks: ValidarDatos refuses an empty time, so the
    // user has to enter each one that the format requires.
    for (fpDateTime* h : {fpHoraOrigen, fpHoraIdaDestino, fpHoraVueltaOrigen, fpHoraVueltaDestino})
        h->SetValue(QString());
    const QDate dia = SalidaClave().date();
    for (fpDateTime* f : {fpFechaOrigen, fpFechaIdaDestino, fpFechaVueltaOrigen, fpFechaVueltaDestino})
        f->SetFecha(dia);
    SSTab1->setCurrentIndex(0);

    // The design: the combos' lists, then the switches.
    app->CargarControlesMR(this, LlamadaDiseno(), false);
    if (app->HayMasResultados() && app->ConsultarSQLMR(false, Sentencia::Pendiente(), false))
        MaxCopiaParam = app->Campo(QStringLiteral("MaxCopiaParam")).trimmed().toInt();
    if (app->HayMasResultados() && app->ConsultarSQLMR(false, Sentencia::Pendiente(), false))
        ModoAltaSiple = app->Campo(QStringLiteral("ModoAltaSiple")).trimmed() == QLatin1String("1");
    LeerDisenoExtra();
    // Runs through any results left over, so that none of the design call is pending when
    // CargarServicio sends its own query.
    while (app->HayMasResultados())
        ;
    // Consultation turns the simple mode off even when the design allows it, since nothing can be
    // entered there. Unchecking the hidden box also keeps its handlers idle.
    const bool simple = ModoAltaSiple && !Consulta;
    chkModoAltaSimple->setVisible(simple);
    chkModoAltaSimple->setChecked(simple);
    // The lower bound protects the range when no limit was read or it was not a number:
    // MaxCopiaParam is then 0 and the range becomes 1 to 1 instead of 1 to 0.
    fpCantCopias->SetRango(1, qMax(1, MaxCopiaParam));
    fpCantCopias->SetValor(1);
    // Without the right to set the class no default is put in its disabled combo.
    if (PermisoModificarClase)
        FuncionesVarias::ComboSeleccionarClasePredeterminada(cmbServicioClase, Empresa);
    m_cargando = false;

    // Printing saves as a modification, so it is offered only when there is already a stored
    // service to modify.
    cmdImprimir->setEnabled(false);
    if (ServicioFueraLinea) {
        CargarServicio();
        cmdImprimir->setEnabled(true);
        // Copies apply to creation alone, so the box is locked for a stored service.
        fpCantCopias->setEnabled(false);
    }
    // Applied to new and stored services alike, and after loading, so the stored class and
    // authorisation code still show when they cannot be edited.
    for (QWidget* w : std::initializer_list<QWidget*>{cmbServicioClase, cmdSeleccionarClase, txtCodigoAutorizacion})
        w->setEnabled(PermisoModificarClase);
    chkEliminado->setVisible(false);
    if (Consulta) {
        // Disabling a group box disables everything inside it, which covers both pages in one
        // pass. The remarks box is left out and made read-only instead, so a long text can still
        // be scrolled and copied.
        for (QGroupBox* marco : SSTab1->findChildren<QGroupBox*>())
            if (marco != SSFrame3)
                marco->setEnabled(false);
        txtObservaciones->setReadOnly(true);
        fpCantCopias->hide();
        lblCantCopias->hide();
        chkEliminado->setVisible(true);
        chkEliminado->setChecked(Eliminado);
        chkEliminado->setEnabled(false);
        cmdAceptar->hide();
        cmdCancelar->hide();
        cmdVolver->show();
        chkModoAltaSimple->hide();
        // A deleted service can be looked at but not printed.
        cmdImprimir->setVisible(!Eliminado);
        AplicarConsulta();
    }
    return true;
}

// Fills the boxes from the stored row. If the query returns nothing, the defaults set by Form_Load
// stay, and FechaOriginal is still taken from them at the end.
void EditorFueraLinea::CargarServicio()
{
    ClsAplicacion* app = Aplicacion();
    m_cargando = true;
    if (app->ConsultarSQL(LlamadaConsulta())) {
        const auto c = [app](const char* nombre) { return app->Campo(QLatin1String(nombre)); };
        // The index follows the numbering of Lugar and TextoLugar: 0 and 1 for the outbound
        // places, 2 and 3 for the return.
        for (int i = 0; i < 4; ++i)
            PonerLugar(i, c(i == 0 ? "IdaOrigen" : i == 1 ? "IdaDestino" : i == 2 ? "VueltaOrigen" : "VueltaDestino").trimmed());
        fpFechaOrigen->SetValue(c("FechaIdaOrigen").trimmed());
        fpHoraOrigen->SetValue(c("HoraIdaOrigen").trimmed());
        fpFechaIdaDestino->SetValue(c("FechaIdaDestino").trimmed());
        fpHoraIdaDestino->SetValue(c("HoraIdaDestino").trimmed());
        fpFechaVueltaOrigen->SetValue(c("FechaVueltaOrigen").trimmed());
        fpHoraVueltaOrigen->SetValue(c("HoraVueltaOrigen").trimmed());
        fpFechaVueltaDestino->SetValue(c("FechaVueltaDestino").trimmed());
        fpHoraVueltaDestino->SetValue(c("HoraVueltaDestina").trimmed());
        // Only the trip's total is stored: it shows as the total, and the legs stay empty
        // (unknown) until the user types them.
        for (fpDoubleSingle* d : {fpDistanciaIda, fpDistanciaVuelta})
            d->clear();
        // Uses the same format as CalcularDistanciaTotal, so the text looks alike whether loaded
        // or computed: "218.50" shows as 218.5. An empty or non-numeric column shows 0.
        lblDistanciaTotal->setText(QString::number(c("Distancia").trimmed().toDouble(), 'g', 12));
        txtObservaciones->setPlainText(c("Observaciones").trimmed());
        txtServiciosenDestino->setText(c("ServiciosenDestino").trimmed());
        txtRutasaTomarIDA->setText(c("RutasaTomarIda").trimmed());
        txtRutasaTomarVuelta->setText(c("RutasaTomarVuelta").trimmed());
        txtGastosConductores->setText(c("GastosConductores").trimmed());
        txtPeajes->setText(c("Peajes").trimmed());
        txtContratante->setText(c("Contratante").trimmed());
        txtContratante2->setText(c("Contratante2").trimmed());
        chkServicioEspecial->setChecked(c("Especial").trimmed() == QLatin1String("1"));
        txtCodigoAutorizacion->setText(c("CodigoAutorizacion").trimmed());
        const QList<std::pair<CuadroCombo*, const char*>> validados = {
            {cmbPlanoMicro, "PlanoMicro"}, {cmbCalidades, "Calidad"}, {cmbLinea, "Linea"}, {cboCabTrafico, "CabeceraTrafico"}};
        // A stored code that the current list no longer holds is emptied rather than shown. For
        // the plan this means the user must choose another before ValidarDatos accepts the
        // service.
        for (auto [combo, columna] : validados) {
            combo->setEditText(c(columna).trimmed());
            if (!FuncionesVarias::ComboValidarCodigo(combo))
                combo->setEditText(QString());
        }
        fpValorKM->SetValue(c("ValorKM").trimmed());
        // The class replaces the default; one of the list is selected, another stays as loaded.
        const QString clase = c("ServicioClase").trimmed();
        // In an editable combo, setting the text does not change the selected index. Clearing it
        // first keeps the default class from staying selected under a different text.
        cmbServicioClase->setCurrentIndex(-1);
        cmbServicioClase->setEditText(clase);
        if (m_formatoNuevo && !clase.isEmpty())
            FuncionesVarias::ComboValidarCodigo(cmbServicioClase);
        CargarExtra();
    }
    // Taken from the boxes rather than from Fecha, so GrabarServicio later compares two texts
    // written by the same function. Any difference then means the user moved the departure, not
    // that the format varies.
    FechaOriginal = SalidaDeCajas();
    m_cargando = false;
}

void EditorFueraLinea::ProponerSalidaVuelta()
{
    if (!chkModoAltaSimple->isChecked() || m_cargando)
        return;
    // The return leaves after the arrival, never at it: a minute later, the day after past midnight.
    const QDate dia = fpFechaIdaDestino->Fecha();
    // Without an arrival time there is no moment to add a minute to, so only the date is carried
    // over and the return time is left alone.
    if (fpHoraIdaDestino->Vacio() || !dia.isValid()) {
        fpFechaVueltaOrigen->SetFecha(dia);
        return;
    }
    // The minute is added to date and time together so that midnight carries: an arrival on the
    // 10th at 21:30 proposes the 10th at 21:31, and one at 23:59 proposes the 11th at 00:00.
    // ValidarDatos requires the return to be strictly later, and this is the smallest step that
    // meets it.
    const QDateTime salida = QDateTime(dia, fpHoraIdaDestino->Hora()).addSecs(60);
    fpFechaVueltaOrigen->SetFecha(salida.date());
    fpHoraVueltaOrigen->SetValue(salida.time().toString(QStringLiteral("HH:mm")));
}

void EditorFueraLinea::CalcularDistanciaTotal()
{
    // Twelve significant digits without padding: 120.5 plus 98 gives "218.5". This text is also
    // what AgregarRegistro sends.
    lblDistanciaTotal->setText(QString::number(fpDistanciaIda->Valor() + fpDistanciaVuelta->Valor(), 'g', 12));
}

// Returns false in every case, so a check can report and fail in one statement. Focus moves only
// to a box that can take it: one on the other tab is not visible, and the authorisation code may
// be disabled by permission.
bool EditorFueraLinea::Falla(const QString& texto, QWidget* foco)
{
    FuncionesVarias::MostrarMensaje(texto);
    if (foco && foco->isEnabled() && foco->isVisible())
        foco->setFocus();
    return false;
}

// Stops at the first failure, so the order of the checks decides which message the user sees. The
// emptiness checks precede the date comparisons because DeCajas returns a null moment for an
// incomplete pair.
bool EditorFueraLinea::ValidarDatos()
{
    namespace I = EditorFueraLineaInterno;
    const auto vacio = [this](int cual) { return TextoLugar(cual).trimmed().isEmpty(); };
    const QString origen = QStringLiteral("Debe ingresar un origen válido");
    const QString fechaDestino = QStringLiteral("Debe ingresar una fecha de destino válida");
    const QString horaDestino = QStringLiteral("Debe ingresar una hora de destino válida");
    const bool vuelta = VueltaObligatoria();
    if (vacio(0))
        return Falla(origen, Lugar(0));
    if (vacio(1))
        return Falla(QStringLiteral("Debe ingresar un Destino válido"), Lugar(1));
    const auto lugaresVuelta = [&]() {
        if (vacio(2))
            return Falla(origen, Lugar(2));
        if (vacio(3))
            return Falla(QStringLiteral("Debe ingresar un destino válido"), Lugar(3));
        return true;
    };
    const auto cajasVuelta = [&]() {
        if (fpFechaVueltaOrigen->Vacio())
            return Falla(fechaDestino, fpFechaVueltaOrigen);
        if (fpHoraVueltaOrigen->Vacio())
            return Falla(horaDestino, fpHoraVueltaOrigen);
        if (fpFechaVueltaDestino->Vacio())
            return Falla(fechaDestino, fpFechaVueltaDestino);
        if (fpHoraVueltaDestino->Vacio())
            return Falla(horaDestino, fpHoraVueltaDestino);
        return true;
    };
    // The new format asks the whole return first; the old one its places first and its boxes last.
    if (m_formatoNuevo) {
        // When the new format does not require a return, its places and boxes are not looked at.
        // The old format checks them whatever VueltaObligatoria says.
        if (vuelta && (!lugaresVuelta() || !cajasVuelta()))
            return false;
    } else if (!lugaresVuelta()) {
        return false;
    }
    if (fpFechaOrigen->Vacio())
        return Falla(QStringLiteral("Debe ingresar una fecha de origen válida"), fpFechaOrigen);
    if (fpHoraOrigen->Vacio())
        return Falla(QStringLiteral("Debe ingresar una hora de origen válida"), fpHoraOrigen);
    if (fpFechaIdaDestino->Vacio())
        return Falla(fechaDestino, fpFechaIdaDestino);
    if (fpHoraIdaDestino->Vacio())
        return Falla(horaDestino, fpHoraIdaDestino);
    if (!m_formatoNuevo && !cajasVuelta())
        return false;
    if (cmbPlanoMicro->currentText().trimmed().isEmpty())
        return Falla(QStringLiteral("Debe seleccionar un plano de micro válido"), cmbPlanoMicro);
    ClsAplicacion* app = Aplicacion();
    // Asks whether the chosen plan brings qualities of its own. No row, or an empty second column,
    // counts as none.
    const bool hay = app->ConsultarSQL(
        Llamada(QStringLiteral("Calidades_Distribuciones")).Texto(Empresa).Texto(cmbPlanoMicro->currentText().trimmed()).Texto(QString()));
    const bool propias = hay && !app->Campo(1).trimmed().isEmpty();
    const bool sinCalidad = cmbCalidades->currentText().trimmed().isEmpty();
    // A quality must come from exactly one side. A plan without its own needs one in the combo,
    // except in simple mode, where it may stay empty; a plan with its own refuses a second one
    // just below.
    if (!propias && sinCalidad && !chkModoAltaSimple->isChecked())
        return Falla(QStringLiteral("Debe ingresar una calidad válida"), cmbCalidades);
    if (propias && !sinCalidad)
        return Falla(QStringLiteral("La distribución seleccionada ya tiene calidades asociadas.") + QChar(13)
                         + QStringLiteral("Por favor, cambie la distribución o no asigne calidad a la unidad."),
                     cmbCalidades);
    const QDateTime salida = I::DeCajas(fpFechaOrigen, fpHoraOrigen);
    const QDateTime llegada = I::DeCajas(fpFechaIdaDestino, fpHoraIdaDestino);
    // Equal moments fail too: departing and arriving at 10:00 on the same day is refused, while
    // arriving at 10:01 passes. The box that gets the focus depends on the format and on whether
    // the service is being created.
    if (!(salida < llegada))
        return Falla(QStringLiteral("La fecha y hora de origen debe ser menor que la fecha y hora destino"),
                     m_formatoNuevo && Creando() ? static_cast<QWidget*>(fpFechaOrigen) : fpFechaIdaDestino);
    if (vuelta) {
        const QDateTime salidaVuelta = I::DeCajas(fpFechaVueltaOrigen, fpHoraVueltaOrigen);
        const QDateTime llegadaVuelta = I::DeCajas(fpFechaVueltaDestino, fpHoraVueltaDestino);
        if (!(llegadaVuelta > salidaVuelta))
            return Falla(QStringLiteral("La fecha y hora de origen de la vuelta debe ser menor que la fecha y hora destino de la vuelta "),
                         fpFechaVueltaOrigen);
        // The return has to leave strictly after the outbound arrival. With an arrival at 18:00, a
        // return at 18:00 is refused and one at 18:01 is accepted.
        if (!(salidaVuelta > llegada))
            return Falla(QStringLiteral("La fecha y hora de destino de la ida debe ser menor que la fecha y hora origen de la vuelta"),
                         fpFechaIdaDestino);
    }
    // Asked only when creating, because a loaded service shows its total with both legs empty;
    // requiring them would block any edit until the distances were typed again.
    if (m_formatoNuevo && Creando()) {
        if (!(fpDistanciaIda->Valor() > 0))
            return Falla(QStringLiteral("Debe ingresar la Distancia de Ida"), fpDistanciaIda);
        if (vuelta && !(fpDistanciaVuelta->Valor() > 0))
            return Falla(QStringLiteral("Debe ingresar la Distancia de Vuelta"), fpDistanciaVuelta);
    }
    // A class needs an authorisation code to go with it; a service without a class may leave the
    // code empty.
    if (!cmbServicioClase->currentText().trimmed().isEmpty() && txtCodigoAutorizacion->text().trimmed().isEmpty())
        return Falla(QStringLiteral("Debe ingresar un Código de Autorización"), txtCodigoAutorizacion);
    return true;
}

bool EditorFueraLinea::GrabarServicio(bool silencioso)
{
    // A silent save is always a modification, even if Creando says otherwise, since it serves the
    // printing of a service that already exists.
    const QString operacion = Creando() && !silencioso ? QStringLiteral("A") : QStringLiteral("M");
    if (operacion == QLatin1String("M")) {
        const QString cajas = SalidaDeCajas();
        // Left empty when the departure has not moved, which is how the save call tells a plain
        // modification from one that changes the key.
        NuevaFecha = cajas != FechaOriginal ? cajas : QString();
    }
    if (!silencioso) {
        QString pregunta;
        if (operacion == QLatin1String("M"))
            pregunta = QStringLiteral("¿Desea modificar el servicio fuera de línea con la información ingresada?");
        else if (CantidadCopias() == 1)
            pregunta = QStringLiteral("¿Desea crear un servicio fuera de línea con la información ingresada?");
        else
            pregunta = QStringLiteral("¿Desea crear ") + QString::number(CantidadCopias())
                       + QStringLiteral(" servicios fuera de línea con la información ingresada?");
        if (Plataforma::MsgBox(pregunta, vb::vbYesNo + vb::vbCritical, QStringLiteral("Atención"), this) != vb::vbYes)
            return false;
    }
    // A moved service must still be found by its old departure. If it was loaded at 10:00 and the
    // boxes now say 12:00, the key is 10:00 and NuevaFecha carries 12:00. Otherwise the boxes
    // themselves give the key: the unchanged departure, or that of the service being created.
    const QString clave = !NuevaFecha.isEmpty() ? FechaOriginal : SalidaDeCajas();
    ClsAplicacion* app = Aplicacion();
    const RespuestaGrabacion r = RespuestaGrabacion::Grabar(*app, LoteGrabacion(clave, operacion));
    // On failure the window stays open with what was typed, and FechaOriginal and Fecha still hold
    // the old key, so a second attempt starts from the same state.
    if (!r.Aceptada()) {
        r.Informar(QStringLiteral("No se pudo grabar el servicio fuera de línea"));
        return false;
    }
    CambiosGuardados();
    const QString codigo = app->Campo(QStringLiteral("CodigoServicio")).trimmed();
    const QString codigos = app->Campo(QStringLiteral("CodigosServicio")).trimmed();
    // A moved departure is the service's key from now on.
    if (!NuevaFecha.isEmpty()) {
        FechaOriginal = NuevaFecha;
        // Turned from month first to day first because LeerSalida tries day first. "03/05/2024
        // 14:30" becomes "05/03/2024 14:30"; kept as it was, 5 March would be read back as 3 May.
        Fecha = QDateTime::fromString(NuevaFecha, QStringLiteral("MM/dd/yyyy HH:mm")).toString(QStringLiteral("dd/MM/yyyy HH:mm"));
        // Emptied so that the new key is not taken for another move when the departure is next
        // compared.
        NuevaFecha.clear();
    }
    // The silent path ends before the message and the closing, because ImprimirServicio goes on to
    // use this window.
    if (silencioso)
        return true;
    if (operacion == QLatin1String("M"))
        FuncionesVarias::MostrarMensaje(QStringLiteral("Se ha modificado el servicio "));
    else if (CantidadCopias() == 1)
        FuncionesVarias::MostrarMensaje(QStringLiteral("Se ha creado el servicio fuera de línea con código: ") + codigo);
    else
        FuncionesVarias::MostrarMensaje(QStringLiteral("Se han creado los servicios fuera de línea códigos: ") + codigos);
    Cerrar(true);
    return true;
}

void EditorFueraLinea::ImprimirServicio(const QString& conListado)
{
    if (!Consulta && ValidarDatos())
        GrabarServicio(true);
    // ObjetoCrystal is a guarded pointer, so a report control destroyed meanwhile reads as null
    // and the cast fails. The application's main report control is then used, and without either
    // nothing is printed.
    auto* reporte = qobject_cast<Plataforma::ControlReporte*>(ObjetoCrystal.data());
    if (!reporte)
        reporte = FuncionesVarias::ControlReportePrincipal();
    if (!reporte)
        return;
    // The control may be shared with other windows, so it is cleared before use and again after
    // printing, to keep parameters from passing from one report to the next.
    NEEDED1::LimpiarReporte(reporte);
    reporte->ReportFileName = Plataforma::CarpetaPrograma() + QStringLiteral("\\") + ArchivoReporte();
    FuncionesVarias::ReporteAsignarBaseDatos(reporte, true, QString());
    reporte->StoredProcParam[0] = Empresa.left(3);
    reporte->StoredProcParam[1] = Servicio;
    // Read after the silent save, which may have moved the departure; a value taken earlier would
    // ask for the service under its old key. The first four parameters are common to both formats,
    // and ParametrosReporte adds the rest.
    reporte->StoredProcParam[2] = SalidaClave().toString(QStringLiteral("MM/dd/yyyy HH:mm"));
    reporte->StoredProcParam[3] = Aplicacion()->Usuario;
    ParametrosReporte(reporte, conListado);
    // A control already directed to a file keeps that destination; any other setting is turned
    // into a preview window.
    if (reporte->Destination != Plataforma::ControlReporte::crptToFile) {
        reporte->Destination = Plataforma::ControlReporte::crptToWindow;
        reporte->WindowState = 2;
    }
    reporte->SetAction(1);
    NEEDED1::LimpiarReporte(reporte);
}

void EditorFueraLinea::VerPlanoMicro()
{
    // The code is taken from the first three characters of the combo's text, and trimming allows
    // for shorter ones: "A1 Semicama" gives "A1".
    const QString codigo = cmbPlanoMicro->currentText().left(3).trimmed();
    if (codigo.isEmpty()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No hay ningún plano de micro seleccionado"));
        return;
    }
    // The viewer is created by its registered name and owned here. It is unloaded after the modal
    // view returns and destroyed on leaving the method; if none can be created, the request ends
    // quietly.
    std::unique_ptr<Ventana> visor = RegistroVentanas::Crear("frmPlanoMicroConsultar2", this);
    if (!visor)
        return;
    visor->Fijar("Empresa", Empresa.trimmed()).Fijar("Codigo", codigo);
    Plataforma::MostrarModal(visor.get());
    visor->Descargar();
}

void EditorFueraLinea::Cerrar(bool exito)
{
    // Only leaving without success asks whether the window may close, and a refusal keeps it open.
    // After a save there is nothing left to ask.
    if (!exito && !PuedeSalir())
        return;
    // The result is handed to the calling window before done ends the dialog, so the caller
    // already has it when the modal call returns.
    if (Ventana* llamador = Llamador())
        llamador->Fijar("Exito", exito);
    Exito = exito;
    done(exito ? Accepted : Rejected);
}

#include "moc_EditorFueraLinea.cpp"
