/*
 * Builds the window where a service's boarded tickets are listed, added and marked, and loads its
 * data. Form_Load runs CargarDiseno, whose single statement returns the column switches, then the
 * lookup lists and then the tickets; these result sets share the application's one buffer and must
 * be read in that order. CargarEmbarcados fills the grid either from that open statement or, on a
 * refresh, from a query of its own. Grid cells are reached through Texto and Poner, which
 * translate a column of C to its present position.
 */
#include "frmBoletosEmbarcados.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include "Embarque.h"
#include "app/ClsAplicacion.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/fpLongInteger.h"
#include "platform/vaSpread.h"
#include "ui/ComboBusqueda.h"
#include "ui/CursorEspera.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmBoletosEmbarcadosInterno {

using C = frmBoletosEmbarcados::C;

// The table is indexed by int(C), so its entries must stay in the order of that enum; a swapped
// pair would give two columns each other's heading and width.
struct Columna {
    const char* encabezado;
    double ancho;     // 0: hidden
};

// The list's columns in their order, with their widths in characters.
const Columna kColumnas[int(C::Cantidad)] = {
    {"Boleto", 8.75},       {"LB", 3.12},         {"BE", 3.75},           {"Abono", 8.75},
    {"Cupon", 3.5},         {"Empresa", 12},      {"EmpresaEmisoraExt", 15}, {"Agencia", 15.75},
    {"Origen", 14.87},      {"Destino", 14.5},    {"Butaca", 3.37},       {"Calidad", 11.62},
    {"Importe", 13.75},     {"Fecha Venta", 13.25}, {"Embarcado", 0},     {"BoletoInt", 0},
    {"IVM", 0},             {"Remota", 0},        {"Existente", 0},       {"Fecha Alta", 0},
    {"Usuario Alta", 0},    {"Fecha Servicio", 14.38}, {"Anulado", 0},    {"Devuelto", 0},
    {"HD_Ingresar", 0},     {"Inexistente", 0},   {"EsSeguro", 0},        {"EsAbierto", 0},
    {"Vendido", 0},         {"EsAbono", 0},       {"AbonoEstado", 0},     {"Servicio", 8},
};

// A legend label: its text on its colours.
void Pintar(QLabel* etiqueta, const QColor& fondo, const QColor& tinta = QColor(Qt::black))
{
    // Without this a label does not paint its Window colour and the legend would show no
    // background.
    etiqueta->setAutoFillBackground(true);
    QPalette paleta = etiqueta->palette();
    paleta.setColor(QPalette::Window, fondo);
    paleta.setColor(QPalette::WindowText, tinta);
    etiqueta->setPalette(paleta);
    etiqueta->setAlignment(Qt::AlignCenter);
    etiqueta->setMargin(3);
    etiqueta->setFrameShape(QFrame::Box);
}

} // namespace frmBoletosEmbarcadosInterno
} // namespace

// Keeps the same entries in two shapes, a list for combos and one tab-separated text. The text
// starts with a tab: adding A and then B gives tab, A, tab, B, so splitting it yields an empty
// first entry. Both must be filled and emptied together.
void frmBoletosEmbarcados::Lista::Agregar(const QString& item)
{
    Items << item;
    Celda += QLatin1Char('\t') + item;
}

void frmBoletosEmbarcados::Lista::Vaciar()
{
    Items.clear();
    Celda.clear();
}

QString frmBoletosEmbarcados::Encabezado(C columna)
{
    return QString::fromUtf8(frmBoletosEmbarcadosInterno::kColumnas[int(columna)].encabezado);
}

// Creates the controls first, then sets them up, lays them out and lastly connects them. Nothing
// is read from the database here; that waits for Form_Load, when Empresa, Servicio and Fecha are
// used.
frmBoletosEmbarcados::frmBoletosEmbarcados(QWidget* padre)
    : Ventana(padre, QStringLiteral("Carga de Boletos Embarcados"))
{
    namespace I = frmBoletosEmbarcadosInterno;
    grdEmbarcados = Control<vaSpread>("grdEmbarcados");
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Guardar"));
    cmdEliminar = Control<QPushButton>("cmdEliminar");
    cmdImprimir = Control<QPushButton>("cmdImprimir", QStringLiteral("&Imprimir"));
    cmdInsertar = Control<QPushButton>("cmdInsertar");
    cmdMarcarEmbarcado = Control<QPushButton>("cmdMarcarEmbarcado");
    cmdRefrescar = Control<QPushButton>("cmdRefrescar", QStringLiteral("&Refrescar"));
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));
    cmdCopiarAlPortapapeles = Control<QPushButton>("cmdCopiarAlPortapapeles");
    chkVerTransportista = Control<QCheckBox>("chkVerTransportista", QStringLiteral("Ver Empresas Emisoras Externas"));
    fpBoleto = Control<fpLongInteger>("fpBoleto");
    fpNumeroAbono = Control<fpLongInteger>("fpNumeroAbono");
    fpNumeroAbonoCupon = Control<fpLongInteger>("fpNumeroAbonoCupon");
    cmbEmpresas = Control<CuadroCombo>("cmbEmpresas");
    cmbEmpresasSeleccionar = Control<QPushButton>("cmbEmpresasSeleccionar");
    lblEmpresa = Control<QLabel>("lblEmpresa");
    lblServicio = Control<QLabel>("lblServicio");
    lblFecha = Control<QLabel>("lblFecha");
    lblCantBoletos = Control<QLabel>("lblCantBoletos", QStringLiteral("0"));
    lblACobrarABordo = Control<QLabel>("lblACobrarABordo", QStringLiteral("Ninguno"));
    txtAltaUsuario = Control<QLineEdit>("txtAltaUsuario");
    txtAltaFecha = Control<QLineEdit>("txtAltaFecha");
    lblRefVentaRemota = Control<QLabel>("lblRefVentaRemota", QStringLiteral("Venta Remota"));
    lblRefVentaLocal = Control<QLabel>("lblRefVentaLocal", QStringLiteral("Venta Local"));
    lblRefIVM = Control<QLabel>("lblRefIVM", QStringLiteral("IVM"));
    lblRefDuplicado = Control<QLabel>("lblRefDuplicado", QStringLiteral("Duplicado"));
    lblRefAnulados = Control<QLabel>("lblRefAnulados", QStringLiteral("Anulados"));
    lblRefDevueltos = Control<QLabel>("lblRefDevueltos", QStringLiteral("Devueltos"));
    lblRefEmbarcadoVentaBoleto = Control<QLabel>("lblRefEmbarcadoVentaBoleto", QStringLiteral("Emb Venta Boleto"));
    lblRefACobrarABordo = Control<QLabel>("lblRefACobrarABordo", QStringLiteral("A Cobrar a Bordo"));
    lblRefEmbarcados = Control<QLabel>("lblRefEmbarcados", QStringLiteral("Embarcados"));
    auto* fraCabecera = Control<QGroupBox>("fraCabecera", QStringLiteral("Servicio"));
    auto* fraIngreso = Control<QGroupBox>("fraIngreso", QStringLiteral("Ingreso"));
    auto* fraReferencias = Control<QGroupBox>("fraReferencias", QStringLiteral("Referencias"));
    auto* imgEmbarcados = Control<QLabel>("imgEmbarcados");
    imgEmbarcados->setPixmap(Embarque::MarcaEmbarcado());

    cmdEliminar->setToolTip(QStringLiteral("Elimina el boleto seleccionado (CTRL-E)"));
    cmdInsertar->setToolTip(QStringLiteral("Agrega una fila (CTRL-A)"));
    cmdMarcarEmbarcado->setToolTip(QStringLiteral("Marcar boleto como embarcado (CTRL-M)"));
    cmdCopiarAlPortapapeles->setToolTip(QStringLiteral("Copiar Grilla al Portapapeles"));
    cmdEliminar->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    cmdInsertar->setIcon(style()->standardIcon(QStyle::SP_FileDialogNewFolder));
    cmdMarcarEmbarcado->setIcon(QIcon(Embarque::MarcaEmbarcado()));
    cmdCopiarAlPortapapeles->setIcon(QIcon(Embarque::IconoCopiar()));
    // Up to nine digits, which still fits a 32-bit integer.
    for (fpLongInteger* campo : {fpBoleto, fpNumeroAbono})
        campo->SetRango(0, 999999999);
    fpNumeroAbonoCupon->SetRango(0, 999);
    // Ticket and pass numbers are shown as printed on them, without thousands.
    for (fpLongInteger* campo : {fpBoleto, fpNumeroAbono, fpNumeroAbonoCupon}) {
        FuncionesVarias::ConfigurarEntero(campo);
        // Comes after ConfigurarEntero so that this setting has the last word.
        campo->SetMiles(false);
    }
    fpBoleto->setMinimumWidth(110);
    fpNumeroAbono->setMinimumWidth(110);
    fpNumeroAbonoCupon->setMaximumWidth(60);
    cmbEmpresas->setMinimumContentsLength(22);
    for (QLineEdit* t : {txtAltaUsuario, txtAltaFecha}) {
        t->setReadOnly(true);
        t->setMinimumWidth(120);
    }
    lblCantBoletos->setMinimumWidth(40);
    lblACobrarABordo->setMinimumWidth(150);
    QFont negrita = lblCantBoletos->font();
    negrita.setBold(true);
    for (QLabel* l : {lblEmpresa, lblServicio, lblFecha, lblCantBoletos, lblACobrarABordo})
        l->setFont(negrita);

    // The legend takes its colours from the functions in EstadosEmbarcado, so a colour changed
    // there changes here as well.
    I::Pintar(lblRefVentaRemota, EstadosEmbarcado::Fondo(EstadoFilaEmbarcado::VentaRemota));
    I::Pintar(lblRefVentaLocal, EstadosEmbarcado::Fondo(EstadoFilaEmbarcado::VentaLocal));
    I::Pintar(lblRefIVM, EstadosEmbarcado::Fondo(EstadoFilaEmbarcado::IVM));
    I::Pintar(lblRefDuplicado, EstadosEmbarcado::Fondo(EstadoFilaEmbarcado::Duplicado));
    // Void and returned have a text colour but no background of their own, so they are shown on
    // white.
    I::Pintar(lblRefAnulados, Qt::white, EstadosEmbarcado::Tinta(EstadoFilaEmbarcado::Anulado));
    I::Pintar(lblRefDevueltos, Qt::white, EstadosEmbarcado::Tinta(EstadoFilaEmbarcado::Devuelto));
    I::Pintar(lblRefEmbarcadoVentaBoleto, EstadosEmbarcado::Fondo(EstadoFilaEmbarcado::VendidoABordo));
    I::Pintar(lblRefACobrarABordo, EstadosEmbarcado::Fondo(EstadoFilaEmbarcado::AVender));

    namespace F = Formulario;
    F::Poner(fraCabecera, F::Fila({"Empresa:", lblEmpresa, F::Espacio(12), "Servicio:", lblServicio, F::Espacio(12),
                                   "Fecha:", lblFecha, F::Estirar()}));
    F::Poner(fraIngreso, F::Fila({"&Empresa:", cmbEmpresas, cmbEmpresasSeleccionar, F::Espacio(12), "&Boleto:",
                                  fpBoleto, F::Espacio(12), "&Abono:", fpNumeroAbono, "&Cupón:", fpNumeroAbonoCupon,
                                  F::Estirar()}));
    F::Poner(fraReferencias, F::Fila({lblRefVentaRemota, lblRefVentaLocal, lblRefIVM, lblRefDuplicado, lblRefAnulados,
                                      lblRefDevueltos, lblRefACobrarABordo, lblRefEmbarcadoVentaBoleto,
                                      F::Fila({imgEmbarcados, lblRefEmbarcados}).Espaciado(3), F::Estirar()}));
    F::Poner(this, F::Columna({
                       F::Fila({F::Control(fraCabecera).Estira(1), F::Control(fraIngreso).Estira(2)}),
                       F::Control(grdEmbarcados).Estira(1),
                       F::Fila({F::Control(fraReferencias).Estira(1), chkVerTransportista}),
                       F::Fila({"Cantidad de boletos embarcados", lblCantBoletos, F::Espacio(16),
                                "A cobrar a bordo", lblACobrarABordo, F::Espacio(16),
                                "Usuario Última Modificación", txtAltaUsuario, F::Espacio(8),
                                "Fecha Última Modificación", txtAltaFecha, F::Estirar()}),
                       F::Botones({cmdInsertar, cmdEliminar, cmdMarcarEmbarcado, cmdCopiarAlPortapapeles},
                                  {cmdAceptar, cmdImprimir, cmdRefrescar, cmdVolver}),
                   }));
    resize(1350, 700);

    ComboBusqueda::Unir(cmbEmpresas, cmbEmpresasSeleccionar,
                        {.Titulo = QStringLiteral("Empresa"),
                         .Ayuda = QStringLiteral("CTRL-S para la selección de empresas"),
                         .AyudaBoton = QStringLiteral("Selección de empresas (CTRL-S sobre el combo)"),
                         .AlEscribir = ComboBusqueda::Validar::Opcional,
                         .Enter = ComboBusqueda::ConEnter::BuscaTexto,
                         .AlSalir = ComboBusqueda::Salida::VaciaSiInvalido});
    // Laid out before the grid's signals are connected, so this first layout does not reach the
    // handlers.
    DisenarGrilla();

    connect(cmdAceptar, &QPushButton::clicked, this, &frmBoletosEmbarcados::Grabar);
    connect(cmdEliminar, &QPushButton::clicked, this, &frmBoletosEmbarcados::QuitarEmbarcado);
    connect(cmdImprimir, &QPushButton::clicked, this, &frmBoletosEmbarcados::Imprimir);
    connect(cmdInsertar, &QPushButton::clicked, this, &frmBoletosEmbarcados::AgregarFila);
    // The flag is raised before the call, so MarcarEmbarcado already finds it set when the button
    // starts it.
    connect(cmdMarcarEmbarcado, &QPushButton::clicked, this, [this] {
        MarcaManual = true;
        MarcarEmbarcado();
    });
    // true asks the server again; the statement opened by CargarDiseno is used for the first load
    // only.
    connect(cmdRefrescar, &QPushButton::clicked, this, [this] { CargarEmbarcados(true); });
    connect(cmdVolver, &QPushButton::clicked, this, &QWidget::close);
    // The rows marked, added and corrected are the work; the ticket and pass fields enter them.
    NoSonCambios({this});
    connect(cmdCopiarAlPortapapeles, &QPushButton::clicked, this,
            [this] { FuncionesVarias::GrillaCopiarAlPortapapeles(grdEmbarcados, false); });
    connect(chkVerTransportista, &QCheckBox::clicked, this, &frmBoletosEmbarcados::MostrarEmisoraExterna);
    connect(fpBoleto, &QLineEdit::returnPressed, this, &frmBoletosEmbarcados::BuscarBoletoIngresado);
    // Enter on the pass number only moves on to the coupon; the search starts from Enter there,
    // once both can be filled in.
    connect(fpNumeroAbono, &QLineEdit::returnPressed, this, [this] { fpNumeroAbonoCupon->setFocus(); });
    connect(fpNumeroAbonoCupon, &QLineEdit::returnPressed, this, &frmBoletosEmbarcados::BuscarAbonoIngresado);
    connect(grdEmbarcados, &vaSpread::Change, this, &frmBoletosEmbarcados::grdEmbarcados_Change);
    connect(grdEmbarcados, &vaSpread::KeyUp, this, &frmBoletosEmbarcados::grdEmbarcados_KeyUp);
    connect(grdEmbarcados, &vaSpread::KeyPress, this, &frmBoletosEmbarcados::grdEmbarcados_KeyPress);
    connect(grdEmbarcados, &vaSpread::DblClick, this, &frmBoletosEmbarcados::grdEmbarcados_DblClick);
    // The signal's bool pointer is not handed on, so grdEmbarcados_LeaveCell has no means of
    // answering through it.
    connect(grdEmbarcados, &vaSpread::LeaveCell, this,
            [this](int col, int fila, int nuevaCol, int nuevaFila, bool*) {
                grdEmbarcados_LeaveCell(col, fila, nuevaCol, nuevaFila);
            });
}

// Sets the columns, headings and widths from kColumnas and leaves the grid without rows, so a call
// on a filled grid empties it. The values of C start at 0 and the grid's columns at 1, hence the +
// 1 throughout; row 0 holds the headings.
void frmBoletosEmbarcados::DisenarGrilla()
{
    namespace I = frmBoletosEmbarcadosInterno;
    vaSpread* g = grdEmbarcados;
    g->SetMaxCols(int(C::Cantidad));
    g->SetMaxRows(0);
    for (int c = 0; c < int(C::Cantidad); ++c) {
        const QString encabezado = QString::fromUtf8(I::kColumnas[c].encabezado);
        g->SetText(c + 1, 0, encabezado);
        const double ancho = I::kColumnas[c].ancho;
        // A given width is the least: the header is never cut, nor a date with its time.
        const bool fecha = c == int(C::FechaVenta) || c == int(C::FechaServicio);
        // Measures the heading, or for the two date columns a sample date with its time, and adds
        // one character. If a heading measures 4, a given width of 3.12 becomes max(3.12, 5) = 5.
        const double texto =
            g->AnchoTexto(fecha ? QStringLiteral("00/00/0000 00:00") : encabezado, g->font()) + 1;
        // Kept so that the designed width is still known after a column has been narrowed; 0 marks
        // a column designed as hidden.
        m_anchoDiseno[c] = ancho > 0 ? std::max(ancho, texto) : 0;
        g->SetColWidth(c + 1, m_anchoDiseno[c]);
        if (ancho == 0)
            g->SetColHidden(c + 1, true);
    }
    // The issuer column is only narrowed, never hidden.
    g->SetColHidden(int(C::EmpresaEmisoraExt) + 1, false);
    // Its designed width stays in m_anchoDiseno even though the column now takes no room.
    g->SetColWidth(int(C::EmpresaEmisoraExt) + 1, 0);
    // These two follow their switches whatever width the table gives them.
    g->SetColHidden(int(C::Abono) + 1, !AbonoVisible);
    g->SetColHidden(int(C::Cupon) + 1, !CuponVisible);
    // Must come last, since it finds the columns by the headings written above.
    BuscarColumnas();
}

// Finds where each column of C now stands by its heading and keeps the position in m_col. Headings
// must therefore match kColumnas exactly as written, and this has to run again whenever the
// columns may have changed.
void frmBoletosEmbarcados::BuscarColumnas()
{
    for (int c = 0; c < int(C::Cantidad); ++c) {
        QString nombre = Encabezado(C(c));
        m_col[c] = FuncionesVarias::GrillaBuscarColumna(grdEmbarcados, nombre);
    }
}

bool frmBoletosEmbarcados::Form_Load()
{
    // Stays raised through the whole load. CargarEmbarcados puts back the value it found, so it
    // does not lower the flag early.
    Cargando = true;
    PuedeAgregarFila = true;
    CambiosGuardados();
    m_grilla.SetGrilla(grdEmbarcados);
    CargarDiseno();
    MostrarCabecera();
    Cargando = false;
    return true;
}

void frmBoletosEmbarcados::MostrarCabecera()
{
    // Shows only the first three characters of the company text.
    lblEmpresa->setText(Empresa.left(3));
    lblServicio->setText(Servicio);
    lblFecha->setText(Embarque::TextoDeCelda(Salida()));
}

// The opener passes Fecha month first. Other text gives an invalid date, which the header shows as
// empty.
QDateTime frmBoletosEmbarcados::Salida() const { return Embarque::FechaDeLlamador(Fecha); }

// Starts a call with the service's key: company, service and departure, in that order. Further
// parameters can be added to the result.
Llamada frmBoletosEmbarcados::ConClave(const QString& procedimiento) const
{
    Llamada llamada(procedimiento);
    llamada.Texto(Empresa).Texto(Servicio).FechaHora(Salida());
    return llamada;
}

// Empties the lists, runs the design statement, applies its column switches and then reads on
// through the remaining sets. Clearing first matters because the readers append, so a second load
// would otherwise repeat the entries.
void frmBoletosEmbarcados::CargarDiseno()
{
    ClsAplicacion& app = *Aplicacion();
    Empresas.Vaciar();
    Agencias.Vaciar();
    Paradas.Vaciar();
    Emisoras.Vaciar();
    CalidadesButacas.Vaciar();
    Butacas.clear();
    Validaciones.clear();
    CalidadesServicio.clear();
    OrigenServicio.clear();
    DestinoServicio.clear();
    // A column the design set does not mention stays visible. AbonoVisible and CuponVisible are
    // not reset here and keep their earlier value unless the set names them.
    EmpresaVisible = AgenciaVisible = ButacaVisible = CalidadVisible = FechaVentaVisible = FechaServicioVisible =
        ServicioVisible = true;
    BuscarColumnas();

    Llamada diseno(QStringLiteral("frmBoletosEmbarcados_Design9"));
    // The first Empresa belongs to the application's session, the second to the service shown in
    // this window.
    diseno.Texto(app.Empresa).Texto(app.Legajo).Texto(Empresa).Texto(Servicio).FechaHora(Salida());
    app.ConsultarSQLMR(false, diseno, false);
    app.MoveFirst();
    for (int i = 1; i <= app.cantidad(); ++i, app.MoveNext()) {
        const QString columna = app.Campo(QStringLiteral("Columna")).trimmed();
        // Only 1 shows a column; an empty or non-numeric text converts to 0 and hides it.
        const bool visible = app.Campo(QStringLiteral("Visible")).trimmed().toInt() == 1;
        // Pairs each name used by the design set with the flag it switches. "But" and "Cup" are
        // that set's own names, not the headings "Butaca" and "Cupon". A name that is not in the
        // table is ignored.
        const std::pair<const char*, bool*> switches[] = {
            {"Empresa", &EmpresaVisible},     {"Agencia", &AgenciaVisible},
            {"But", &ButacaVisible},          {"Calidad", &CalidadVisible},
            {"FechaVenta", &FechaVentaVisible}, {"FechaServicio", &FechaServicioVisible},
            {"Servicio", &ServicioVisible},   {"Abono", &AbonoVisible},
            {"Cup", &CuponVisible}};
        for (const auto& [nombre, valor] : switches)
            if (columna == QLatin1String(nombre))
                *valor = visible;
    }
    FormatearGrilla();
    // True means all the lookup sets were read, so the next one pending is the ticket list. The
    // call below depends on this being set first.
    m_listaPendiente = LeerListasDiseno();
    CargarEmbarcados(false);
}

// Reads the eight sets that follow the column switches, in the order the statement returns them.
// It stops with false at the first one missing, leaving the later lists empty. A set added to or
// dropped from the statement needs the same change at the same place here.
bool frmBoletosEmbarcados::LeerListasDiseno()
{
    ClsAplicacion& app = *Aplicacion();
    const auto siguiente = [&app] { return Embarque::SiguienteConjunto(app); };
    // Joins code and description with a space, so code 12 with description Norte becomes "12
    // Norte".
    const auto leerLista = [&app](Lista& lista) {
        for (int i = 1; i <= app.cantidad(); ++i, app.MoveNext())
            lista.Agregar(app.Campo(QStringLiteral("Codigo")).trimmed() + u' ' +
                          app.Campo(QStringLiteral("Descripcion")).trimmed());
    };
    if (!siguiente())
        return false;
    leerLista(Empresas);
    {
        // Keeps the combo's signals quiet while its items are replaced, so half-filled contents
        // trigger nothing.
        const QSignalBlocker bloqueo(cmbEmpresas);
        cmbEmpresas->clear();
        cmbEmpresas->addItems(Empresas.Items);
        cmbEmpresas->setEditText(Empresa);
        // The service's company given by its code shows as its item, so the
        // numbers typed first are looked up against the rows' company texts.
        FuncionesVarias::ComboValidarCodigo(cmbEmpresas);
    }
    if (!siguiente())
        return false;
    leerLista(Agencias);
    if (!siguiente())
        return false;
    leerLista(Paradas);
    if (!siguiente())
        return false;
    for (int i = 1; i <= app.cantidad(); ++i, app.MoveNext()) {
        ButacaCalidad b;
        b.Butaca = app.Campo(QStringLiteral("Butaca")).trimmed().toInt();
        // Padded or cut to exactly 20 characters: an 8-letter name gets 12 spaces. A comparison
        // with unpadded text has to allow for that.
        b.DescCalidad = app.Campo(QStringLiteral("DescCalidad")).trimmed().leftJustified(20, u' ', true);
        Butacas << b;
        // One entry is added per seat, so a quality shared by several seats appears several times.
        CalidadesButacas.Agregar(b.DescCalidad);
    }
    if (!siguiente())
        return false;
    leerLista(Emisoras);
    if (!siguiente())
        return false;
    // Accepts "true" in either case and non-zero integers: "True", "1" and "-1" are true, while
    // "0", "false" and an empty text are false.
    const auto booleano = [](const QString& texto) {
        const QString t = texto.trimmed();
        return t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || t.toInt() != 0;
    };
    for (int i = 1; i <= app.cantidad(); ++i, app.MoveNext())
        Validaciones << ValidacionEmpresa{app.Campo(QStringLiteral("Empresa")).trimmed(),
                                          booleano(app.Campo(QStringLiteral("ValidaCalidad"))),
                                          booleano(app.Campo(QStringLiteral("ValidaSentido"))),
                                          booleano(app.Campo(QStringLiteral("ValidaParada")))};
    if (!siguiente())
        return false;
    // Each code is closed by a slash, so A and B give "A/B/".
    for (int i = 1; i <= app.cantidad(); ++i, app.MoveNext())
        CalidadesServicio += app.Campo(QStringLiteral("CodigoCalidad")).trimmed() + u'/';
    if (!siguiente())
        return false;
    // A set without rows is not a failure: both ends stay empty and the reading still counts as
    // complete.
    if (app.cantidad() > 0) {
        OrigenServicio = app.Campo(QStringLiteral("Origen")).trimmed();
        DestinoServicio = app.Campo(QStringLiteral("Destino")).trimmed();
    }
    return true;
}

// Fills the grid with the tickets. With desdeServidor it runs its own query; without it, it takes
// the set left pending by CargarDiseno, if there is one. Afterwards it restores the layout and
// formats and reads who changed the list last.
void frmBoletosEmbarcados::CargarEmbarcados(bool desdeServidor)
{
    ClsAplicacion& app = *Aplicacion();
    vaSpread* g = grdEmbarcados;
    BuscarColumnas();
    MostrarEmisoraExterna(false);
    {
        // This block ends the wait cursor's life before the flags below are set.
        CursorEspera espera;
        // Saved rather than assumed false, because during Form_Load the flag is already up and
        // must stay so.
        const bool antes = Cargando;
        Cargando = true;
        // Painting is held back until the rows are loaded and formatted, so the steps in between
        // are not shown.
        g->SetReDraw(false);
        // The list keeps its own columns: the loader fills it by position, only from a set that is there.
        const bool hayLista = desdeServidor || (std::exchange(m_listaPendiente, false) && app.HayMasResultados());
        // The pending list can be taken once: exchange lowers the flag as it is tested, so a later
        // call with false finds nothing. In that case neither branch runs and the grid keeps its
        // rows.
        if (desdeServidor)
            app.CargarSQLMR(g, true, false, ConClave(QStringLiteral("Boletos_Embarcados_Consulta5")), true);
        else if (hayLista)
            app.CargarSQLMR(g, true, false, Sentencia::Pendiente(), true);
        // A load that leaves another number of columns would put values under the wrong headings.
        // Laying the grid out again also drops the rows, so the result is an empty grid with the
        // right columns.
        if (g->MaxCols() != int(C::Cantidad))
            DisenarGrilla();
        FormatearGrilla();
        g->SetReDraw(true);
        Cargando = antes;
        // The last-change data is the set right after the list, so it can only be read when the
        // list was.
        if (hayLista)
            LeerUltimaModificacion();
    }
    PuedeAgregarFila = true;
    CambiosGuardados();
}

// Shows the user and time of the last change from the set that follows the ticket list. If that
// set is missing or has no rows, the two fields keep what they showed.
void frmBoletosEmbarcados::LeerUltimaModificacion()
{
    ClsAplicacion& app = *Aplicacion();
    if (!app.HayMasResultados())
        return;
    if (app.ConsultarSQLMR(true, Sentencia::Pendiente(), false) && app.cantidad() > 0) {
        txtAltaUsuario->setText(app.Campo(QStringLiteral("Usuario Alta")).trimmed());
        txtAltaFecha->setText(app.Campo(QStringLiteral("Fecha Alta")).trimmed());
    }
}

// Rows outside 1 to MaxRows give an empty text, so a row number of 0 can be passed and does not
// read the heading.
QString frmBoletosEmbarcados::Texto(int fila, C columna) const
{
    if (fila < 1 || fila > grdEmbarcados->MaxRows())
        return QString();
    return grdEmbarcados->GetText(Col(columna), fila);
}

// Writes outside the data rows are ignored. This also protects row 0, whose headings
// BuscarColumnas relies on.
void frmBoletosEmbarcados::Poner(int fila, C columna, const QString& texto)
{
    if (fila >= 1 && fila <= grdEmbarcados->MaxRows())
        grdEmbarcados->SetText(Col(columna), fila, texto);
}

// Any answer other than Yes gives false.
bool frmBoletosEmbarcados::Preguntar(const QString& texto)
{
    return Plataforma::MsgBox(texto, vb::vbYesNo | vb::vbCritical, QStringLiteral("Atención")) == vb::vbYes;
}

ZOLM_VENTANA(frmBoletosEmbarcados)

#include "moc_frmBoletosEmbarcados.cpp"
