/*
 * Lets the user edit a company's traffic parameters one grid row at a time and saves the whole
 * grid at the end. The grid is the working copy: MostrarFila copies a row into the value frame and
 * into m_fila, and Devolver writes the frame back before another row is shown or the list is
 * saved. m_mostrada ties the two together and is 0 while the frame belongs to no row. Aceptar
 * sends every row to a temporary set on the server and applies it with one final call. Loading
 * another company goes through CargarGrilla, which drops whatever the frame held.
 */
#include "frmParametrosGeneralesTrafico.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "platform/CuadroCombo.h"
#include "platform/Formatos.h"
#include "platform/Mensajes.h"
#include "platform/fpDateTime.h"
#include "platform/fpDoubleSingle.h"
#include "platform/fpLongInteger.h"
#include "platform/fpText.h"
#include "platform/vaSpread.h"
#include "ui/ComboBusqueda.h"
#include "ui/ComboQueRecarga.h"
#include "ui/CursorEspera.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmParametrosGeneralesTraficoInterno {

const QString kTitulo = QStringLiteral("Parámetros Generales Trafico");
// Stands for "no date" in both directions: MostrarFila shows it as an empty field, and Aceptar
// sends 1 January 1900 when a cell holds no valid date.
const QString kSinFecha = QStringLiteral("01/01/1900");

// The leading number of a text, 0 when it has none.
double Numero(const QString& texto)
{
    const QString limpio = texto.trimmed();
    qsizetype fin = 0;
    while (fin < limpio.size() && (limpio[fin].isDigit() || limpio[fin] == u'.' || (fin == 0 && limpio[fin] == u'-')))
        ++fin;
    return limpio.left(fin).toDouble();
}

// A value's bounds; none when they hold no range.
template <class Campo>
void Acotar(Campo* campo, double minimo, double maximo)
{
    // Equal bounds count as no range, so a parameter with 0 and 0, or with blank bounds that
    // Numero reads as 0, is left practically unlimited instead of being pinned to 0.
    if (maximo > minimo)
        campo->SetRango(minimo, maximo);
    else
        campo->SetRango(-1e15, 1e15);
}

// The first word of a label and "...", or the whole label when it is one word.
QString Encabezado(const QString& etiqueta)
{
    // "Valor diario" becomes "Valor...", while "Valor" stays as it is. The trim comes first, since
    // a leading blank would otherwise be taken as the end of the first word.
    const QString limpia = etiqueta.trimmed();
    const qsizetype blanco = limpia.indexOf(u' ');
    return blanco < 0 ? limpia : limpia.left(blanco) + QStringLiteral("...");
}

} // namespace frmParametrosGeneralesTraficoInterno
} // namespace

frmParametrosGeneralesTrafico::frmParametrosGeneralesTrafico(QWidget* padre)
    : Ventana(padre, frmParametrosGeneralesTraficoInterno::kTitulo)
{
    cmbEmpresa = Control<CuadroCombo>("cmbEmpresa");
    cmbEmpresa->setMinimumContentsLength(24);
    cmdSeleccionarEmpresa = Control<QPushButton>("cmdSeleccionarEmpresa");
    grdParametrosGeneralesTrafico = Control<vaSpread>("grdParametrosGeneralesTrafico");
    grdParametrosGeneralesTrafico->SetMaxRows(0);
    grdParametrosGeneralesTrafico->SetMaxCols(0);
    lblBusqueda = Control<QLabel>("lblBusqueda");
    fraValores = Control<QGroupBox>("fraValores", QStringLiteral("Valores"));
    // These labels are never shown; their text is a flag for the four places of the frame. "0"
    // means free and "1" taken, set by Ubicar and reset by LimpiarValores.
    for (int i = 0; i < 4; ++i) {
        lblPos[i] = Control<QLabel>(QStringLiteral("lblPos%1").arg(i).toLatin1().constData(), QStringLiteral("0"));
        lblPos[i]->setVisible(false);
    }
    lblDescValorReal = Control<QLabel>("lblDescValorReal");
    fpValorReal = Control<fpDoubleSingle>("fpValorReal");
    lblDescValorChar = Control<QLabel>("lblDescValorChar");
    txtValorChar = Control<fpText>("txtValorChar");
    txtValorChar->setMaxLength(100);
    lblDescValorInt = Control<QLabel>("lblDescValorInt");
    fpValorInt = Control<fpLongInteger>("fpValorInt");
    chkValorInt = Control<QCheckBox>("chkValorInt");
    lblDescValorDate = Control<QLabel>("lblDescValorDate");
    fpValorDate = Control<fpDateTime>("fpValorDate");
    for (QWidget* campo : {static_cast<QWidget*>(fpValorReal), static_cast<QWidget*>(fpValorInt),
                           static_cast<QWidget*>(fpValorDate)})
        campo->setMaximumWidth(140);
    framHistoricos = Control<QGroupBox>("framHistoricos", QStringLiteral("Históricos"));
    grdHistoricos = Control<vaSpread>("grdHistoricos");
    grdHistoricos->SetMaxRows(0);
    grdHistoricos->SetMaxCols(0);
    cmdVerHistoricos = Control<QPushButton>("cmdVerHistoricos", QStringLiteral("&Buscar"));
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Cancelar"));

    // Four fixed places, top to bottom, taken in the order real, text, whole number, date.
    m_posiciones = new QGridLayout(fraValores);
    m_posiciones->setColumnStretch(1, 1);
    for (int i = 0; i < 4; ++i)
        m_posiciones->setRowMinimumHeight(i, 28);
    // Row 4 holds nothing and takes the spare height, so the used places stay together at the top.
    m_posiciones->setRowStretch(4, 1);

    namespace F = Formulario;
    F::Poner(this, F::Columna({
        F::Fila({"&Empresa", cmbEmpresa, cmdSeleccionarEmpresa, F::Estirar()}),
        F::Control(grdParametrosGeneralesTrafico).Estira(3),
        F::Fila({"Búsqueda:", F::Control(lblBusqueda).Estira(1)}),
        F::Fila({F::Control(fraValores).Estira(1),
                 F::Marco(framHistoricos, F::Fila({F::Control(grdHistoricos).Estira(1), F::Columna({cmdVerHistoricos, F::Estirar()})}))
                     .Estira(2)})
            .Estira(2),
        F::Botones({}, {cmdAceptar, cmdVolver}),
    }));
    resize(FuncionesVarias::TwipsAPixeles(15500, this, Qt::Horizontal),
           FuncionesVarias::TwipsAPixeles(9500, this, Qt::Vertical));
    // Needs m_posiciones and all the value fields to exist already, as it takes them out of the
    // layout and hides them. The frame therefore starts blank until a row is shown.
    LimpiarValores();

    ComboBusqueda::Unir(cmbEmpresa, cmdSeleccionarEmpresa,
                        {.Titulo = QStringLiteral("Empresa"),
                         .Ayuda = QStringLiteral("CTRL-S para la selección de empresas"),
                         .AyudaBoton = QStringLiteral("Selección de empresas (CTRL-S sobre el combo)"),
                         .AlEscribir = ComboBusqueda::Validar::Codigo,
                         .Enter = ComboBusqueda::ConEnter::BuscaTexto,
                         .AlSalir = ComboBusqueda::Salida::VaciaSiInvalido});
    // Another company's list replaces the values typed: asked about first.
    m_empresaElegida = new ComboQueRecarga(this, cmbEmpresa);
    // An index of -1 means that no company is chosen, and the list on screen is then kept. Permite
    // is asked only for a real choice, before anything is reloaded.
    connect(cmbEmpresa, &QComboBox::currentIndexChanged, this, [this](int indice) {
        if (indice >= 0 && m_empresaElegida->Permite())
            ElegirEmpresa(cmbEmpresa->itemText(indice));
    });

    vaSpread* g = grdParametrosGeneralesTrafico;
    m_busqueda.Conectar(g, lblBusqueda, {.Despues = [this] { AlTeclear(); }});
    connect(g, &vaSpread::Click, this, [this, g](int, int fila) {
        if (fila < 1)
            return;
        // The notice appears on the first click on a PEVE row and is not repeated while the clicks
        // stay on such rows. A click on any other row arms it again.
        if (g->GetText(2, fila).trimmed() == QLatin1String("PEVE")) {
            if (!m_avisoPeve) {
                Plataforma::MsgBox(QStringLiteral("Sólo se mostrara el registro según el tipo de servicio"),
                                   vb::vbExclamation, Plataforma::TituloAplicacion());
                m_avisoPeve = true;
            }
        } else {
            m_avisoPeve = false;
        }
    });
    connect(g, &vaSpread::LeaveCell, this, [this, g](int, int, int, int nuevaFila, bool*) {
        // Moving between columns of the same row arrives here too; reloading then would replace
        // values still being typed with the older ones in the grid.
        if (nuevaFila < 1 || nuevaFila == m_mostrada)
            return;
        fraValores->setEnabled(false);
        // Devolver must come before MostrarFila, which clears the fields and changes m_fila, the
        // record that tells Devolver whether the whole number is a checkbox.
        Devolver(m_mostrada);
        MostrarFila(nuevaFila);
        // Focus goes to the grid while the frame is still disabled, so the user can keep moving
        // through the rows with the keyboard.
        g->setFocus();
        fraValores->setEnabled(true);
    });
    connect(cmdVerHistoricos, &QPushButton::clicked, this, &frmParametrosGeneralesTrafico::VerHistoricos);
    connect(cmdAceptar, &QPushButton::clicked, this, &frmParametrosGeneralesTrafico::Aceptar);
    connect(cmdVolver, &QPushButton::clicked, this, &QWidget::close);
    // The values of the parameters; the company chooses the list.
    VigilarCambios({fraValores});
    NoSonCambios({cmbEmpresa});
}

bool frmParametrosGeneralesTrafico::Form_Load()
{
    ClsAplicacion* app = Aplicacion();
    FuncionesVarias::AgregarEmpresaAlTitulo(this, app->Empresa);
    FuncionesVarias::ConfigurarFecha(fpValorDate);
    NEEDED1::ConfigurarDecimal(fpValorReal);
    FuncionesVarias::ConfigurarEntero(fpValorInt);
    bool sinCache = false;
    {
        // Filling the combo and changing its index would otherwise emit currentIndexChanged and
        // reach ElegirEmpresa. With signals blocked, the list is loaded once, by the explicit
        // CargarGrilla below.
        const QSignalBlocker bloqueo(cmbEmpresa);
        app->ComboCargarSQL(Llamada(QStringLiteral("Personal_Empresas_Cb")).Texto(app->Empresa).Texto(app->Legajo),
                            cmbEmpresa, sinCache);
        cmbEmpresa->setCurrentIndex(-1);
        cmbEmpresa->setEditText(app->Empresa);
        // When the user's company does not pass validation the combo is left blank, yet m_empresa
        // still takes app->Empresa and the grid is loaded for it.
        if (!FuncionesVarias::ComboValidarCodigo(cmbEmpresa))
            cmbEmpresa->setEditText(QString());
    }
    m_empresa = app->Empresa;
    CargarGrilla();
    QString nombre = QStringLiteral("Nombre");
    // Runs after CargarGrilla because the column is looked up by name in the loaded grid. If
    // "Nombre" is not found, column 1 is searched instead.
    m_busqueda.SetColumnaBusqueda(std::max(1, FuncionesVarias::GrillaBuscarColumna(grdParametrosGeneralesTrafico, nombre)));
    m_busqueda.SetearColumnaBusqueda();
    return true;
}

void frmParametrosGeneralesTrafico::ElegirEmpresa(const QString& texto)
{
    // The code is the part before the first blank: "12 Norte" gives "12". An empty result leaves
    // the current company and its list alone.
    const QString codigo = texto.section(QLatin1Char(' '), 0, 0).trimmed();
    if (codigo.isEmpty())
        return;
    m_empresa = codigo;
    CargarGrilla();
}

QString frmParametrosGeneralesTrafico::Dato(const char* columna, int fila) const
{
    QString nombre = QLatin1String(columna);
    const int col = FuncionesVarias::GrillaBuscarColumna(grdParametrosGeneralesTrafico, nombre);
    // A column that the grid lacks reads as an empty text, which Numero turns into 0, so callers
    // need no check of their own.
    return col > 0 ? grdParametrosGeneralesTrafico->GetText(col, fila) : QString();
}

void frmParametrosGeneralesTrafico::PonerDato(const char* columna, int fila, const QString& valor)
{
    QString nombre = QLatin1String(columna);
    // A missing column is skipped silently, the counterpart of Dato returning an empty text.
    if (const int col = FuncionesVarias::GrillaBuscarColumna(grdParametrosGeneralesTrafico, nombre); col > 0)
        grdParametrosGeneralesTrafico->SetText(col, fila, valor);
}

void frmParametrosGeneralesTrafico::CargarGrilla()
{
    const CursorEspera espera;
    LimpiarValores();
    CambiosGuardados();
    // With 0 here Devolver does nothing, so the fields just emptied cannot be written into a row
    // of the new list.
    m_mostrada = 0;
    m_busqueda.SetTextoBusqueda(QString());
    Aplicacion()->CargarSQL(grdParametrosGeneralesTrafico,
                            Llamada(QStringLiteral("Parametros_Generales_Trafico_Grilla")).Texto(m_empresa), false, true);
    grdHistoricos->SetMaxRows(0);
    grdHistoricos->SetMaxCols(0);
    // An empty list leaves the frame blank and m_mostrada at 0. Otherwise row 1 is made active and
    // shown explicitly, keeping grid and frame on the same row.
    if (grdParametrosGeneralesTrafico->MaxRows() > 0) {
        grdParametrosGeneralesTrafico->SetActiveCell(1, 1);
        MostrarFila(1);
    }
}

void frmParametrosGeneralesTrafico::LimpiarValores()
{
    // Frees all four places. This has to precede any Ubicar for a new row, or the places of the
    // previous row would still count as taken.
    for (QLabel* posicion : lblPos)
        posicion->setText(QStringLiteral("0"));
    for (QWidget* w : std::initializer_list<QWidget*>{lblDescValorReal, fpValorReal, lblDescValorChar, txtValorChar, lblDescValorInt,
                                                      fpValorInt, chkValorInt, lblDescValorDate, fpValorDate}) {
        // Taken out of the layout as well as hidden, since the same field may land in a different
        // place for the next parameter.
        m_posiciones->removeWidget(w);
        w->setVisible(false);
    }
    fpValorReal->setText(QString());
    txtValorChar->clear();
    fpValorInt->setText(QString());
    fpValorDate->SetFecha(QDate());
    chkValorInt->setChecked(false);
    // AplicarDependencia may have locked the checkbox for the previous row.
    chkValorInt->setEnabled(true);
}

void frmParametrosGeneralesTrafico::Ubicar(QLabel* etiqueta, QWidget* campo, const QString& descripcion)
{
    int libre = 0;
    // Takes the first free place, so values without a label leave no gap. A parameter with only a
    // text and a date gets the text in place 0 and the date in place 1. With all four taken,
    // nothing is added.
    while (libre < 4 && lblPos[libre]->text() != QLatin1String("0"))
        ++libre;
    if (libre == 4)
        return;
    lblPos[libre]->setText(QStringLiteral("1"));
    etiqueta->setText(descripcion);
    m_posiciones->addWidget(etiqueta, libre, 0);
    m_posiciones->addWidget(campo, libre, 1, Qt::AlignLeft);
    etiqueta->setVisible(true);
    campo->setVisible(true);
}

void frmParametrosGeneralesTrafico::MostrarFila(int fila)
{
    using namespace frmParametrosGeneralesTraficoInterno;
    // Clears the frame without saving it, so a caller that moves away from an edited row must call
    // Devolver first.
    LimpiarValores();
    DatosFila f;
    f.categoria = Dato("Categoria", fila);
    f.codigo = Dato("Codigo", fila);
    f.descReal = Dato("DescValorReal", fila);
    f.descInt = Dato("DescValorInt", fila);
    f.descDate = Dato("DescValorDate", fila);
    f.descChar = Dato("DescValorChar", fila);
    f.real = Numero(Dato("ValorReal", fila));
    f.realMin = Numero(Dato("ValorRealMin", fila));
    f.realMax = Numero(Dato("ValorRealMax", fila));
    f.entero = int(Numero(Dato("ValorInt", fila)));
    f.enteroMin = int(Numero(Dato("ValorIntMin", fila)));
    f.enteroMax = int(Numero(Dato("ValorIntMax", fila)));
    f.esCheck = Numero(Dato("ValorIntEsCheck", fila)) != 0;
    f.fecha = Dato("ValorDate", fila).trimmed();
    f.texto = Dato("ValorChar", fila);
    // Kept as a snapshot because Devolver, AplicarDependencia and VerHistoricos need the row's
    // type, codes and labels after this method ends.
    m_fila = f;
    m_mostrada = fila;
    // The history on screen belongs to the parameter shown before, so it is dropped until the user
    // asks again.
    if (grdHistoricos->MaxRows() > 0) {
        grdHistoricos->SetMaxRows(0);
        grdHistoricos->SetMaxCols(0);
    }
    // Set even when the parameter has no date label: Devolver writes the date back without looking
    // at whether the field is shown.
    fpValorDate->SetValue(f.fecha == kSinFecha ? QString() : f.fecha);
    // A nonblank label decides whether a value exists for the parameter; the same test is used for
    // the text, the whole number and the date.
    if (!f.descReal.trimmed().isEmpty()) {
        fpValorReal->SetDecimales(2);
        fpValorReal->SetValor(f.real);
        Acotar(fpValorReal, f.realMin, f.realMax);
        fpValorReal->SetValue(QString::number(f.real, 'f', 2));
        Ubicar(lblDescValorReal, fpValorReal, f.descReal);
    }
    if (!f.descChar.trimmed().isEmpty()) {
        txtValorChar->setText(f.texto);
        Ubicar(lblDescValorChar, txtValorChar, f.descChar);
    }
    if (!f.descInt.trimmed().isEmpty()) {
        // The whole number has two editors sharing one label. As a yes/no only 1 counts as
        // checked; 0 or 2 shows unchecked.
        if (f.esCheck) {
            chkValorInt->setChecked(f.entero == 1);
            Ubicar(lblDescValorInt, chkValorInt, f.descInt);
        } else {
            fpValorInt->SetValor(f.entero);
            Acotar(fpValorInt, f.enteroMin, f.enteroMax);
            fpValorInt->SetValue(QString::number(f.entero));
            Ubicar(lblDescValorInt, fpValorInt, f.descInt);
        }
    }
    if (!f.descDate.trimmed().isEmpty())
        Ubicar(lblDescValorDate, fpValorDate, f.descDate);
    // Comes last because it may override the checkbox state just set from the row.
    AplicarDependencia();
}

void frmParametrosGeneralesTrafico::AplicarDependencia()
{
    chkValorInt->setEnabled(true);
    // Only the parameter ABIE/VPAR depends on another one, ABIE/VSEN; for the rest the checkbox
    // stays enabled.
    if (m_fila.categoria.trimmed() != QLatin1String("ABIE") || m_fila.codigo.trimmed() != QLatin1String("VPAR"))
        return;
    for (int fila = 1; fila <= grdParametrosGeneralesTrafico->MaxRows(); ++fila)
        if (Dato("Categoria", fila).trimmed() == QLatin1String("ABIE") && Dato("Codigo", fila).trimmed() == QLatin1String("VSEN")) {
            // Read from the grid and not from the frame, so an edit of VSEN counts only once
            // Devolver has stored it. VSEN at 0 leaves the box free, 1 checks and locks it, and
            // another value such as 2 locks it with its own state. Without a VSEN row it stays
            // free.
            const int sentido = int(frmParametrosGeneralesTraficoInterno::Numero(Dato("ValorInt", fila)));
            chkValorInt->setEnabled(sentido == 0);
            if (sentido == 1)
                chkValorInt->setChecked(true);
            return;
        }
}

void frmParametrosGeneralesTrafico::Devolver(int fila)
{
    // Row 0, meaning that nothing is shown, ends here, so callers can pass m_mostrada unchecked.
    if (fila < 1 || fila > grdParametrosGeneralesTrafico->MaxRows())
        return;
    // isHidden tells whether the field itself was hidden by LimpiarValores; isVisible would also
    // be false whenever a parent is not on screen. A hidden number leaves an empty cell, which
    // Aceptar sends as 0.
    PonerDato("ValorReal", fila, !fpValorReal->isHidden() ? fpValorReal->Value() : QString());
    PonerDato("ValorDate", fila, fpValorDate->Value());
    PonerDato("ValorChar", fila, !txtValorChar->isHidden() ? txtValorChar->text() : QString());
    if (m_fila.esCheck)
        PonerDato("ValorInt", fila, chkValorInt->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    else
        PonerDato("ValorInt", fila, !fpValorInt->isHidden() ? fpValorInt->Value() : QString());
}

void frmParametrosGeneralesTrafico::AlTeclear()
{
    // What the frame shows goes back into its row before the search moves it.
    Devolver(m_mostrada);
    // The frame is detached from its row before a new one is chosen. If the search leaves no
    // visible active row, it stays blank with m_mostrada at 0, and neither Devolver nor
    // VerHistoricos acts on the old parameter.
    LimpiarValores();
    m_mostrada = 0;
    vaSpread* g = grdParametrosGeneralesTrafico;
    const int activa = g->ActiveRow();
    if (m_busqueda.HayFilasVisibles() && activa > 0 && !g->RowHidden(activa)) {
        fraValores->setEnabled(false);
        MostrarFila(activa);
        fraValores->setEnabled(true);
    }
    g->setFocus();
}

void frmParametrosGeneralesTrafico::VerHistoricos()
{
    using namespace frmParametrosGeneralesTraficoInterno;
    // m_fila keeps its last content after the frame is cleared, so m_mostrada is tested too.
    if (m_mostrada < 1 || m_fila.categoria.trimmed().isEmpty() || m_fila.codigo.trimmed().isEmpty()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No seleccionó un parámetro general válido"));
        return;
    }
    vaSpread* h = grdHistoricos;
    // Drawing is off while the columns are loaded and formatted; each way out from here on must
    // turn it on again.
    h->SetReDraw(false);
    Aplicacion()->CargarSQL2(h,
                             Llamada(QStringLiteral("Parametros_Generales_Trafico_Hist_Gri"))
                                 .Texto(m_empresa)
                                 .Texto(m_fila.categoria)
                                 .Texto(m_fila.codigo),
                             false, true, false);
    const int filas = h->MaxRows();
    if (filas == 0) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No hay datos para la consulta solicitada"));
        h->SetMaxCols(0);
        h->SetReDraw(true);
        return;
    }
    struct Valor {
        const char* columna;
        QString etiqueta;
        enum { Real, Entero, Texto, Fecha } tipo;
    };
    // Pairs each history column with the label of the shown parameter, which decides both its
    // heading and whether it is seen.
    const Valor valores[] = {{"VReal", m_fila.descReal, Valor::Real},
                             {"VInt", m_fila.descInt, Valor::Entero},
                             {"VChar", m_fila.descChar, Valor::Texto},
                             {"VDate", m_fila.descDate, Valor::Fecha}};
    const QColor azul(0, 0, 0xFF);
    for (const Valor& v : valores) {
        QString nombre = QLatin1String(v.columna);
        const int col = FuncionesVarias::GrillaBuscarColumna(h, nombre);
        if (col < 1)
            continue;
        // The parameter does not use this value, so its column is collapsed to zero width instead
        // of being removed.
        if (v.etiqueta.trimmed().isEmpty()) {
            h->SetColWidth(col, 0);
            continue;
        }
        const bool check = v.tipo == Valor::Entero && m_fila.esCheck;
        const QString encabezado = Encabezado(v.etiqueta);
        h->SetText(col, 0, encabezado);
        // Wide enough for the shortened heading plus 1, but at least 5 for a checkbox and 7 for
        // the rest: a heading measuring 4 gives 7, one measuring 9 gives 10.
        h->SetColWidth(col, std::max(check ? 5.0 : 7.0, h->AnchoTexto(encabezado, h->font()) + 1));
        auto celdas = h->Celdas(col, 1, col, filas);
        celdas.SetBackColor(QColor(0xD4, 0xD4, 0xD4));
        if (check) {
            celdas.SetCellType(TipoCelda::Casilla).SetTypeCheckCenter(true).SetTypeHAlign(AlineacionH::Centro);
        } else if (v.tipo == Valor::Real || v.tipo == Valor::Entero) {
            // Both number types share the decimal cell: two places for a real, none for a whole
            // number.
            celdas.SetCellType(TipoCelda::Decimal)
                .SetTypeFloatDecimalPlaces(v.tipo == Valor::Real ? 2 : 0)
                .SetTypeHAlign(AlineacionH::Derecha)
                .SetForeColor(azul);
        } else {
            celdas.SetTypeHAlign(AlineacionH::Centro).SetForeColor(azul);
        }
    }
    h->SetReDraw(true);
}

void frmParametrosGeneralesTrafico::Aceptar()
{
    using namespace frmParametrosGeneralesTraficoInterno;
    vaSpread* g = grdParametrosGeneralesTrafico;
    // The row on display may hold edits that are not yet in the grid, and the loop below reads
    // only the grid.
    Devolver(m_mostrada);
    ClsAplicacion* app = Aplicacion();
    const CursorEspera espera;
    // Clears the company's temporary rows first, so those left by a save that stopped halfway do
    // not mix with this one.
    app->EjecutarSQL(Llamada(QStringLiteral("Parametros_Generales_Tmp_Del")).Texto(m_empresa));
    const int filas = g->MaxRows();
    // Goes through all rows of the grid, including those the search has hidden.
    for (int fila = 1; fila <= filas; ++fila) {
        const QString categoria = Dato("Categoria", fila);
        const QString codigo = Dato("Codigo", fila);
        qint64 entero = qint64(Numero(Dato("ValorInt", fila)));
        // FPAG/EFEC is sent as 1 whatever its cell says.
        if (categoria.trimmed() == QLatin1String("FPAG") && codigo.trimmed() == QLatin1String("EFEC"))
            entero = 1;
        // The cell must read day, month, year with two, two and four digits, as in 05/03/2020; a
        // blank or different text is not a valid date and is sent as 1 January 1900.
        const QDate fecha = QDate::fromString(Dato("ValorDate", fila).trimmed(), QStringLiteral("dd/MM/yyyy"));
        const int retorno = app->EjecutarSQL(Llamada::ConRetorno(QStringLiteral("Parametros_Generales_Trafico_Tmp_Ins"))
                                                 .Texto(m_empresa)
                                                 .Texto(categoria)
                                                 .Texto(codigo)
                                                 .Texto(Dato("Nombre", fila))
                                                 .Numero(Numero(Dato("ValorReal", fila)), 2)
                                                 .Entero(entero)
                                                 .Fecha(fecha.isValid() ? fecha : QDate(1900, 1, 1))
                                                 .Texto(Dato("ValorChar", fila)));
        // A refused row, or a call that failed, stops the save: a partial list is never applied.
        // A failed call was already told by the driver's message.
        if (retorno == -1)
            return;
        // 0 is the procedure's refusal of the row, which has no message yet, unlike the -1 above.
        // The window stays open with the grid as edited.
        if (retorno == 0) {
            FuncionesVarias::MostrarMensaje(QStringLiteral("Error durante el alta de parametros"));
            return;
        }
    }
    // Only now, with every row accepted, is the temporary set applied for the company under the
    // user's name.
    const RespuestaGrabacion r = RespuestaGrabacion::Grabar(
        *app, Llamada(QStringLiteral("Parametros_Generales_Trafico_Ins2")).Texto(m_empresa).Texto(app->Usuario));
    if (!r.Informar(QStringLiteral("No se pudieron grabar los parámetros generales")))
        return;
    // Done only after a successful save; on failure the return above keeps the window open with
    // the edits still pending.
    CambiosGuardados();
    close();
}

ZOLM_VENTANA(frmParametrosGeneralesTrafico)

#include "moc_frmParametrosGeneralesTrafico.cpp"
