// The lists of the international passenger list: the choice cells and their
// code lists, the single values of the load, the country lookups, the
// countries and occupations dialogs and the manifest header.
#include "frmServiciosPasajerosInt.h"

#include "app/ClsAplicacion.h"
#include "passengers/international/CabeceraPasajeros.h"
#include "passengers/international/frmPaises.h"
#include "platform/Modal.h"
#include "platform/vaSpread.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmServiciosPasajerosInt_ListasInterno {

// Reads the current result set into two parallel lists. Without codes an empty text is stored for
// each row, so both lists keep the same length and the callers can still test the number of codes.
frmServiciosPasajerosInt::ListaCodigos LeerLista(ClsAplicacion* app, bool conCodigo, const char* descripcion = "Descripcion")
{
    frmServiciosPasajerosInt::ListaCodigos lista;
    app->MoveFirst();
    for (int i = 0; i < app->cantidad(); ++i, app->MoveNext()) {
        lista.Codigos << (conCodigo ? app->Campo(QStringLiteral("Codigo")).trimmed() : QString());
        lista.Descripciones << app->Campo(QString::fromLatin1(descripcion)).trimmed();
    }
    return lista;
}

} // namespace frmServiciosPasajerosInt_ListasInterno
} // namespace

// Compares without regard to case or outer blanks; the first match wins and no match gives an
// empty text. An empty code would match an item without a code.
QString frmServiciosPasajerosInt::DescripcionDeCodigo(const ListaCodigos& lista, const QString& codigo)
{
    const QString buscado = codigo.trimmed().toUpper();
    for (qsizetype i = 0; i < lista.Codigos.size(); ++i)
        if (lista.Codigos[i].trimmed().toUpper() == buscado)
            return lista.Descripciones.value(i);
    return QString();
}

QString frmServiciosPasajerosInt::ObtenerNombrePais(const QString& codigo) const
{
    // The test for an empty code keeps it from matching a list item whose own code is blank.
    return codigo.trimmed().isEmpty() ? QString() : DescripcionDeCodigo(PaisesResidencia, codigo);
}

// Asks the database on each call and so replaces the result set the application object was
// holding. A query that returns false gives an empty code.
QString frmServiciosPasajerosInt::ObtenerCodigoPaisInt(const QString& codigo)
{
    ClsAplicacion* app = Aplicacion();
    if (app->ConsultarSQL(Llamada(QStringLiteral("Servicios_PasajerosInt_CodigoPaisInt")).Texto(codigo)))
        return app->Campo(QStringLiteral("CodigoPaisInt")).trimmed();
    return QString();
}

// Turns a cell into a closed choice list. With describir the cell must still hold a code, which
// becomes its description; a second pass over the description would find no such code and blank
// the cell.
void frmServiciosPasajerosInt::AplicarLista(const ListaCodigos& lista, int col, int fila, bool describir)
{
    if (col > grdPasajeros->MaxCols())
        return;
    // The text is taken before the cell changes its type and is written back afterwards, as a code
    // or as the description found for it.
    const QString texto = Celda(col, fila);
    grdPasajeros->Celda(col, fila).SetCellType(TipoCelda::Combo).SetTypeComboBoxList(lista.Items()).SetTypeComboBoxEditable(false);
    grdPasajeros->SetText(col, fila, describir ? DescripcionDeCodigo(lista, texto) : texto);
}

// Changes the choice cells of one row. The loading flag is restored to its earlier value, not
// cleared, so a caller that is itself loading stays in that state.
void frmServiciosPasajerosInt::AplicarListasFila(int fila)
{
    const bool cargando = m_cargando;
    m_cargando = true;
    // A list with fewer than two items does not become a choice: the cell keeps its type and its
    // text. The other lists from the database follow the same rule.
    if (PaisesResidencia.Codigos.size() > 1)
        AplicarLista(PaisesResidencia, cPaisResidencia, fila, true);
    if (TiposDocumento.Codigos.size() > 1)
        AplicarLista(TiposDocumento, cTipoDoc, fila, true);
    if (Nacionalidades.Codigos.size() > 1)
        AplicarLista(Nacionalidades, cNacionalidad, fila, true);
    // The two items are fixed and their descriptions equal their codes, so there is no size test
    // and no translation.
    AplicarLista(Sexos, cSexo, fila, false);
    if (EstadosCiviles.Codigos.size() > 1)
        AplicarLista(EstadosCiviles, cEstadoCivil, fila, true);
    // Occupations are read without codes, so the cell already holds the description and is kept as
    // it is.
    if (Ocupaciones.Codigos.size() > 1)
        AplicarLista(Ocupaciones, cOcupacion, fila, false);
    if (TiposDocumento2.Codigos.size() > 1)
        AplicarLista(TiposDocumento2, cTipoDoc2, fila, true);
    m_cargando = cargando;
}

// Takes the result sets strictly in the order in which they are read here: residence countries,
// document types, nationalities, marital states, manifest type, occupations and service header. A
// reader moved or left out would shift all that follow.
void frmServiciosPasajerosInt::CargarListas()
{
    namespace I = frmServiciosPasajerosInt_ListasInterno;
    ClsAplicacion* app = Aplicacion();
    // Each list starts empty, so a set the procedure does not give leaves its column as it is.
    PaisesResidencia = TiposDocumento = Nacionalidades = EstadosCiviles = Ocupaciones = TiposDocumento2 = ListaCodigos();
    Sexos = ListaCodigos();
    Sexos.Codigos << QStringLiteral("F") << QStringLiteral("M");
    Sexos.Descripciones << QStringLiteral("F") << QStringLiteral("M");
    bool sigue = true;
    const auto leer = [&](ListaCodigos& lista, bool conCodigo, const char* descripcion) {
        // Once LeerSiguiente has failed, sigue stays false and no later reader asks again.
        if (sigue && (sigue = LeerSiguiente()))
            lista = I::LeerLista(app, conCodigo, descripcion);
    };
    leer(PaisesResidencia, true, "Descripcion");
    leer(TiposDocumento, true, "Descripcion");
    leer(Nacionalidades, true, "Descripcion");
    leer(EstadosCiviles, true, "Descripcion");
    // A set without rows still counts as read; only the value is left as it was.
    if (sigue && (sigue = LeerSiguiente()) && app->cantidad() > 0)
        TipoManifiesto = app->Campo(QStringLiteral("TipoManifiesto")).trimmed();
    leer(Ocupaciones, false, "descripcion");
    if (sigue && (sigue = LeerSiguiente()) && app->cantidad() > 0) {
        CodigoPaisCabeceraOrigen = app->Campo(QStringLiteral("CodigoPaisCabeceraOrigen")).trimmed();
        CodigoPaisCabeceraDestino = app->Campo(QStringLiteral("CodigoPaisCabeceraDestino")).trimmed();
        TarjIntIdentificacion = app->Campo(QStringLiteral("TarjIntIdentificacion")).trimmed();
    }
    // The second document type has no result set of its own and uses a copy of the first list.
    TiposDocumento2 = TiposDocumento;
    grdPasajeros->SetReDraw(false);
    for (int f = 1; f <= grdPasajeros->MaxRows(); ++f)
        AplicarListasFila(f);
    // A choice column is as wide as its longest item and its arrow.
    const std::pair<int, const ListaCodigos*> columnas[] = {{cPaisResidencia, &PaisesResidencia}, {cTipoDoc, &TiposDocumento},
                                                            {cNacionalidad, &Nacionalidades}, {cEstadoCivil, &EstadosCiviles},
                                                            {cOcupacion, &Ocupaciones}, {cTipoDoc2, &TiposDocumento2}};
    for (const auto& [col, lista] : columnas) {
        if (col > grdPasajeros->MaxCols())
            continue;
        // Starts from the present width, so a column can grow but never shrink: at width 10 with a
        // longest item of 14 it becomes 17.
        double ancho = grdPasajeros->ColWidth(col);
        for (const QString& d : lista->Descripciones)
            ancho = qMax(ancho, grdPasajeros->AnchoTexto(d, grdPasajeros->font()) + 3);
        grdPasajeros->SetColWidth(col, ancho);
    }
    grdPasajeros->SetReDraw(true);
}

// Uses up one result set. Without one the former parameters stay; a set with no rows replaces them
// by a single blank entry with value 0.
void frmServiciosPasajerosInt::CargarRutinasParametros()
{
    ClsAplicacion* app = Aplicacion();
    if (!LeerSiguiente())
        return;
    Agencia.RutinasParametrosLimpiar();
    if (app->cantidad() < 1) {
        Agencia.RutinasParametrosAgregar(QStringLiteral(" "), QStringLiteral(" "), 0);
        return;
    }
    app->MoveFirst();
    for (int i = 0; i < app->cantidad(); ++i, app->MoveNext())
        Agencia.RutinasParametrosAgregar(app->Campo(QStringLiteral("Codigo")), app->Campo(QStringLiteral("Descripcion")).trimmed(),
                                         app->Campo(QStringLiteral("ValorReal")).toDouble());
}

// Steps past a result set that is not needed, so that the next reader finds its own.
void frmServiciosPasajerosInt::OmitirResultado() { LeerSiguiente(); }

// Without a result set the former values stay, while a set with no rows clears them.
// CargarBoardingPass later copies these values into Agencia.
void frmServiciosPasajerosInt::CargarDatosAgencia()
{
    ClsAplicacion* app = Aplicacion();
    if (!LeerSiguiente())
        return;
    const bool hay = app->cantidad() > 0;
    PaisAgenciaCodigo = hay ? app->Campo(QStringLiteral("PaisAgenciaCodigo")).trimmed() : QString();
    PaisAgenciaDescripcion = hay ? app->Campo(QStringLiteral("PaisAgenciaDescripcion")).trimmed() : QString();
    MonedaCodigo = hay ? app->Campo(QStringLiteral("MonedaCodigo")).trimmed() : QString();
    MonedaCodigoCombinacion = hay ? app->Campo(QStringLiteral("MonedaCodigoCombinacion")).trimmed() : QString();
}

// An order of 999 marks a row without a number. If there is none the last row is returned, which
// is 0 for an empty grid.
int frmServiciosPasajerosInt::PrimeraFilaSinNumero() const
{
    for (int f = 1; f <= grdPasajeros->MaxRows(); ++f)
        if (Celda(cOrden, f).toInt() == 999)
            return f;
    return grdPasajeros->MaxRows();
}

void frmServiciosPasajerosInt::AgregarOcupacion()
{
    std::unique_ptr<Ventana> ocupaciones = RegistroVentanas::Crear("frmOcupaciones", this);
    if (!ocupaciones)
        return;
    ocupaciones->Fijar("AplicacionExistente", AplicacionExistente);
    Plataforma::MostrarModal(ocupaciones.get());
    ocupaciones->Descargar();
    if (!Exito)
        return;
    namespace I = frmServiciosPasajerosInt_ListasInterno;
    ClsAplicacion* app = Aplicacion();
    if (!app->ConsultarSQL(Llamada(QStringLiteral("Servicios_PasajerosInt_Ocupaciones_Cb"))) && app->cantidad() < 1)
        return;
    Ocupaciones = I::LeerLista(app, false, "Descripcion");
    grdPasajeros->SetReDraw(false);
    m_cargando = true;
    // Only the choices are renewed; the occupation each passenger already has is written back
    // unchanged.
    for (int f = 1; f <= grdPasajeros->MaxRows(); ++f)
        AplicarLista(Ocupaciones, cOcupacion, f, false);
    m_cargando = false;
    grdPasajeros->setFocus();
    grdPasajeros->SetReDraw(true);
}

void frmServiciosPasajerosInt::AgregarPaises()
{
    Exito = frmPaises::Agregar(this, AplicacionExistente);
    if (!Exito)
        return;
    namespace I = frmServiciosPasajerosInt_ListasInterno;
    ClsAplicacion* app = Aplicacion();
    // A query that returns false leaves both country lists and all cells as they were.
    if (!app->ConsultarSQL(Llamada(QStringLiteral("Paises_Cb"))))
        return;
    PaisesResidencia = I::LeerLista(app, true, "Descripcion");
    // Residence and nationality share the same countries, so one query serves both columns.
    Nacionalidades = PaisesResidencia;
    grdPasajeros->SetReDraw(false);
    m_cargando = true;
    // The cells show descriptions: each keeps its text under the new list.
    for (int col : {int(cPaisResidencia), int(cNacionalidad)})
        for (int f = 1; f <= grdPasajeros->MaxRows(); ++f)
            AplicarLista(PaisesResidencia, col, f, false);
    m_cargando = false;
    grdPasajeros->setFocus();
    grdPasajeros->SetReDraw(true);
}

void frmServiciosPasajerosInt::AbrirEncabezado()
{
    CabeceraPasajeros::Abrir(this, "frmServiciosPasajeroIntCab", Empresa, Servicio, Fecha, PermisoPasajerosInt, AplicacionExistente,
                             RutinaVisaBrasil);
}
