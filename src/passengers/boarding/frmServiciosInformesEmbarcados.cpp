/*
 * Runs the boarded-services inquiry window: it searches, formats, copies and prints the services
 * of one company and date range. The opener's company and range arrive as properties, Form_Load
 * shows them and resets the option, and from then on the buttons do the work. BuscarEmbarcados
 * fills the grid from the server and hands it to FormatearGrilla, which finds its columns by
 * heading. ImprimirInforme takes its values from the same members and not from the grid, so it
 * needs no search first. OpcionInforme is the state both share, and the option buttons write it.
 */
#include "frmServiciosInformesEmbarcados.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "Embarque.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/ControlReporte.h"
#include "platform/vaSpread.h"
#include "ui/CursorEspera.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/FuncionesVarias_Reportes.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmServiciosInformesEmbarcadosInterno {

// The position in this table is the value of OpcionInforme that is sent to the server, so
// reordering it would separate the captions from what is asked for. The texts serve both as button
// captions and, through TextoOpcion, as the report's wording.
const char* const kOpciones[] = {"Procesados", "No Procesados", "Todos"};
// The option buttons, one array of the original: their index is the option.
const char* const kNombresOpciones[] = {"optImforme0", "optImforme1", "optImforme2"};

// The columns the window formats, with their widths (0: the loader's).
const std::pair<const char*, double> kColumnas[] = {
    {"Servicio", 6}, {"Fecha Servicio", 12}, {"Origen", 14}, {"Destino", 14}, {"Calidad", 10},
    {"Ven", 4},      {"Stk", 4},             {"Pro", 4},     {"S/P", 4},      {"O/S", 4},
    {"Emb", 4},      {"Dif", 4},             {"Est", 4},     {"Estado", 0},   {"EstEmb", 5}};

} // namespace frmServiciosInformesEmbarcadosInterno
} // namespace

frmServiciosInformesEmbarcados::frmServiciosInformesEmbarcados(QWidget* padre)
    : Ventana(padre, QStringLiteral("Informe de embarcados"))
{
    namespace I = frmServiciosInformesEmbarcadosInterno;
    grdInformeEmbarcados = Control<vaSpread>("grdInformeEmbarcados");
    lblEmpresa = Control<QLabel>("lblEmpresa");
    lblFechaDesde = Control<QLabel>("lblFechaDesde");
    lblFechaHasta = Control<QLabel>("lblFechaHasta");
    cmdBuscar = Control<QPushButton>("cmdBuscar", QStringLiteral("&Buscar"));
    cmdImprimir = Control<QPushButton>("cmdImprimir", QStringLiteral("&Imprimir"));
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));
    cmdCopiarAlPortapapeles = Control<QPushButton>("cmdCopiarAlPortapapeles");
    cmdCopiarAlPortapapeles->setToolTip(QStringLiteral("Copiar Grilla al Portapapeles"));
    cmdCopiarAlPortapapeles->setIcon(QIcon(Embarque::IconoCopiar()));
    // Empty, without columns, until the first search.
    grdInformeEmbarcados->SetMaxCols(0);
    grdInformeEmbarcados->SetMaxRows(0);
    imgEmbarcados = Control<QLabel>("imgEmbarcados");
    imgEmbarcados->setPixmap(Embarque::MarcaEmbarcado());
    imgEmbarcados->setToolTip(QStringLiteral("Servicio con embarcados"));
    auto* fraOpciones = Control<QGroupBox>("fraOpciones", QStringLiteral("Servicios"));
    auto* grupo = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        optImforme[i] = Control<QRadioButton>(I::kNombresOpciones[i], QString::fromUtf8(I::kOpciones[i]));
        // The button's id is its option number, so idClicked delivers the new OpcionInforme
        // without any translation.
        grupo->addButton(optImforme[i], i);
    }
    QFont negrita = lblEmpresa->font();
    negrita.setBold(true);
    for (QLabel* l : {lblEmpresa, lblFechaDesde, lblFechaHasta})
        l->setFont(negrita);
    auto* lblTitulo = Control<QLabel>("lblTitulo", QStringLiteral("Empresa"));

    namespace F = Formulario;
    F::Poner(fraOpciones, F::Fila({optImforme[0], optImforme[1], optImforme[2]}));
    F::Poner(this, F::Columna({
                       F::Fila({lblTitulo, lblEmpresa, F::Espacio(16), "Fecha Desde", lblFechaDesde, F::Espacio(16),
                                "Fecha Hasta", lblFechaHasta, F::Estirar(), fraOpciones}),
                       F::Control(grdInformeEmbarcados).Estira(1),
                       F::Botones({cmdCopiarAlPortapapeles, imgEmbarcados}, {cmdBuscar, cmdImprimir, cmdVolver}),
                   }));
    resize(980, 560);

    // Choosing an option only stores it; the grid keeps its rows until the next search.
    connect(grupo, &QButtonGroup::idClicked, this, [this](int id) { OpcionInforme = id; });
    connect(cmdBuscar, &QPushButton::clicked, this, &frmServiciosInformesEmbarcados::BuscarEmbarcados);
    connect(cmdImprimir, &QPushButton::clicked, this, &frmServiciosInformesEmbarcados::ImprimirInforme);
    connect(cmdVolver, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdCopiarAlPortapapeles, &QPushButton::clicked, this,
            [this] { FuncionesVarias::GrillaCopiarAlPortapapeles(grdInformeEmbarcados, false); });
    NoSonCambios({this});
}

bool frmServiciosInformesEmbarcados::Form_Load()
{
    FuncionesVarias::CentrarFormulario(this);
    lblEmpresa->setText(Empresa);
    // Shows the day alone, although the search and the report also use the time. A text that does
    // not read as a date is cut to its first ten characters, so "05/03/2024 14:30" would still
    // show "05/03/2024".
    const auto dia = [](const QString& fecha) {
        const QDateTime leida = Embarque::FechaDeCelda(fecha);
        return leida.isValid() ? leida.toString(QStringLiteral("dd/MM/yyyy")) : fecha.left(10);
    };
    lblFechaDesde->setText(dia(FechaDesde));
    lblFechaHasta->setText(dia(FechaHaste));
    // Set by hand because checking a button from code does not emit idClicked; without this line a
    // reloaded window could show the first option and search with an earlier one.
    OpcionInforme = 0;
    optImforme[0]->setChecked(true);
    return true;
}

QString frmServiciosInformesEmbarcados::TextoOpcion() const
{
    return QString::fromUtf8(frmServiciosInformesEmbarcadosInterno::kOpciones[std::clamp(OpcionInforme, 0, 2)]);
}

QString frmServiciosInformesEmbarcados::ParaLlamada(const QString& fecha)
{
    // Swaps day and month: "05/03/2024 14:30", the fifth of March, becomes "03/05/2024 14:30". An
    // invalid date gives an empty string.
    return Embarque::FechaDeCelda(fecha).toString(QStringLiteral("MM/dd/yyyy HH:mm"));
}

void frmServiciosInformesEmbarcados::BuscarEmbarcados()
{
    // Lives until the method returns, so it spans both the load and the formatting.
    CursorEspera espera;
    Llamada grilla(QStringLiteral("Servicios_Embarcados_Grilla"));
    // Arguments go by position: company, start, end, option. ImprimirInforme fills its report
    // parameters in the same order.
    grilla.Texto(Empresa)
        .FechaHora(Embarque::FechaDeCelda(FechaDesde))
        .FechaHora(Embarque::FechaDeCelda(FechaHaste))
        .Texto(QString::number(OpcionInforme));
    Aplicacion()->CargarSQL2(grdInformeEmbarcados, grilla, false, true, false);
    // Has to follow the load, since the columns are looked up by the headings that came with the
    // data.
    FormatearGrilla();
}

// Each column is located by its heading, so the server may send them in another order or leave
// some out; a missing one is skipped. It must also cope with a result without rows, where only
// widths, frozen columns and selection mode are set.
void frmServiciosInformesEmbarcados::FormatearGrilla()
{
    namespace I = frmServiciosInformesEmbarcadosInterno;
    vaSpread* g = grdInformeEmbarcados;
    // Repainting stays off until the end of the method. An early return added in between would
    // leave the grid not redrawing.
    g->SetReDraw(false);
    // Grid columns count from 1, so 0 stands for a heading that was not found.
    int col[std::size(I::kColumnas)] = {};
    for (std::size_t i = 0; i < std::size(I::kColumnas); ++i) {
        QString nombre = QString::fromLatin1(I::kColumnas[i].first);
        col[i] = FuncionesVarias::GrillaBuscarColumna(g, nombre);
        // A width of 0 in the table, as for "Estado", leaves the column as the loader sized it.
        if (col[i] > 0 && I::kColumnas[i].second > 0)
            g->SetColWidth(col[i], I::kColumnas[i].second);
    }
    // Compares the characters and not the pointers. A heading that is not in kColumnas gives 0,
    // just like one the grid lacks, so a new column must be added to the table before it can be
    // styled here.
    const auto columna = [&](const char* nombre) {
        for (std::size_t i = 0; i < std::size(I::kColumnas); ++i)
            if (qstrcmp(I::kColumnas[i].first, nombre) == 0)
                return col[i];
        return 0;
    };
    const int filas = g->MaxRows();
    // The whole of one column as a block: with 12 rows and c = 3 it runs from column 3, row 1 to
    // column 3, row 12. The lower bound of 1 keeps the block from ending before it starts.
    const auto todas = [&](int c) { return g->Celdas(c, 1, c, std::max(filas, 1)); };
    // The position doubles as the number of columns to freeze: if "Fecha Servicio" is column 2,
    // columns 1 and 2 stay in view while scrolling sideways.
    if (columna("Fecha Servicio") > 0)
        g->SetColsFrozen(columna("Fecha Servicio"));
    if (filas > 0) {
        if (const int c = columna("Emb"); c > 0)
            todas(c).SetTypeHAlign(AlineacionH::Centro).SetFontBold(true);
        if (const int c = columna("Servicio"); c > 0)
            todas(c).SetTypeHAlign(AlineacionH::Centro).SetBackColor(palette().color(QPalette::Midlight));
        if (const int c = columna("Fecha Servicio"); c > 0)
            todas(c).SetTypeHAlign(AlineacionH::Centro);
        for (const char* nombre : {"Ven", "Stk", "Pro", "S/P", "O/S", "Emb", "Dif"})
            if (const int c = columna(nombre); c > 0)
                todas(c).SetTypeHAlign(AlineacionH::Centro);
        // The cells become picture cells here, before the loop below gives some of them their
        // picture.
        if (const int c = columna("Est"); c > 0)
            todas(c)
                .SetCellType(TipoCelda::Imagen)
                .SetTypePictCenter(true)
                .SetTypePictStretch(true)
                .SetTypePictMaintainScale(true);
        if (const int c = columna("EstEmb"); c > 0)
            todas(c).SetTypeHAlign(AlineacionH::Centro).SetFontBold(true);
        // "Estado" holds the number and "Est" shows it: a state of "3" puts the boarded mark in
        // that row, "0" leaves the cell blank. Both columns are needed, so without either no mark
        // is drawn.
        const int est = columna("Est"), estado = columna("Estado");
        if (est > 0 && estado > 0)
            for (int fila = 1; fila <= filas; ++fila)
                // An empty or non-numeric state counts as not boarded.
                if (g->GetText(estado, fila).trimmed().toInt() > 0)
                    g->Celda(est, fila).SetTypePictPicture(imgEmbarcados->pixmap());
    }
    g->SetOperationMode(ModoOperacion::Fila);
    g->SetSelectBlockOptions(0);
    g->SetReDraw(true);
}

// Prints with the option selected now, even if the grid still shows a search made with another
// one. Without a report control it returns without doing anything.
void frmServiciosInformesEmbarcados::ImprimirInforme()
{
    ClsAplicacion& app = *Aplicacion();
    Plataforma::ControlReporte* reporte = Embarque::Reporte(oCrystalReport);
    if (!reporte)
        return;
    Embarque::PrepararReporte(reporte, app, QStringLiteral("Servicios_Embarcados_Informe.Rpt"));
    reporte->StoredProcParam[0] = Empresa.left(3);
    // The parameters carry the range month first through ParaLlamada, while the formulas below
    // repeat the opener's text unchanged for the reader.
    reporte->StoredProcParam[1] = ParaLlamada(FechaDesde);
    reporte->StoredProcParam[2] = ParaLlamada(FechaHaste);
    reporte->StoredProcParam[3] = QString::number(OpcionInforme);
    reporte->Formulas[0] = QStringLiteral("fEmpresa = ") + FuncionesVarias::EntreComillas(DescEmpresa);
    reporte->Formulas[1] = QStringLiteral("fUsuario = ") + FuncionesVarias::EntreComillas(app.Usuario);
    reporte->Formulas[2] = QStringLiteral("fFechaDesde = ") + FuncionesVarias::EntreComillas(FechaDesde);
    reporte->Formulas[3] = QStringLiteral("fFechaHasta = ") + FuncionesVarias::EntreComillas(FechaHaste);
    reporte->Formulas[4] = QStringLiteral("fConsulta = ") + FuncionesVarias::EntreComillas(TextoOpcion());
    Embarque::MostrarReporte(reporte);
}

ZOLM_VENTANA(frmServiciosInformesEmbarcados)

#include "moc_frmServiciosInformesEmbarcados.cpp"
