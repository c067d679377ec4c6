// Text exports of query results and the small text operations that go with them.

#include "ClsAplicacion.h"
#include "ClsAplicacion_Interno.h"

#include <QFile>
#include <QFileInfo>
#include <QProgressBar>
#include <QRegularExpression>
#include <QSaveFile>
#include <cmath>

#include "platform/Cp1252.h"
#include "platform/Mensajes.h"
#include "platform/vaSpread.h"

namespace ClsAplicacion_ExportarInterno {

const QString kCampo = QStringLiteral("Campo");

// A text file written whole: lines go to a temporary file that replaces the
// named one when it is kept.
class ArchivoExportado {
public:
    explicit ArchivoExportado(const QString& nombre) : m_archivo(nombre) {}
    bool Abrir() { return m_archivo.open(QIODevice::WriteOnly); }
    // Why the file could not be opened, in the standard words of that error.
    QString Error() const
    {
        const QFileInfo archivo(m_archivo.fileName());
        const QFileInfo carpeta(archivo.absolutePath());
        if (!carpeta.isDir())
            return QStringLiteral("No se ha encontrado la ruta de acceso");
        if (!archivo.isDir() && (!carpeta.isWritable() || (archivo.exists() && !archivo.isWritable())))
            return QStringLiteral("Permiso denegado");
        return QStringLiteral("Error de acceso a la ruta o el archivo");
    }
    void Escribir(const QString& linea)
    {
        m_archivo.write(Plataforma::ACp1252(linea));
        m_archivo.write("\r\n", 2);
    }
    bool Guardar() { return m_archivo.commit(); }
    // Leaves no file of that name.
    void Borrar()
    {
        m_archivo.cancelWriting();
        m_archivo.commit();
        QFile::remove(m_archivo.fileName());
    }

private:
    QSaveFile m_archivo;
};


// Opens every file of the call; on a failure shows why and opens none.
bool AbrirExportados(std::initializer_list<ArchivoExportado*> archivos)
{
    for (ArchivoExportado* a : archivos) {
        if (!a->Abrir()) {
            Plataforma::MostrarMensaje(a->Error());
            return false;
        }
    }
    return true;
}

// A file with lines counted is kept, one without is deleted.
void GuardarOBorrar(ArchivoExportado& archivo, int lineas)
{
    if (lineas > 0)
        archivo.Guardar();
    else
        archivo.Borrar();
}

// The number at the start of a text, rounded to a whole number (half to even).
int CantidadLeida(const QString& texto)
{
    static const QRegularExpression kNumero(QStringLiteral("^\\s*[-+]?(\\d+\\.?\\d*|\\.\\d+)"));
    const auto m = kNumero.match(texto);
    return m.hasMatch() ? int(std::nearbyint(m.captured(0).trimmed().toDouble())) : 0;
}

} // namespace ClsAplicacion_ExportarInterno

QString ClsAplicacion::ArchivoAuxiliar(const QString& NombreArchivo)
{
    const int punto = BuscarUltimaPosicion(NombreArchivo, QStringLiteral("."));
    if (punto == 0)
        return NombreArchivo + QStringLiteral("_Auxiliar");
    return NombreArchivo.left(punto - 1) + QStringLiteral("_Auxiliar") + NombreArchivo.mid(punto - 1);
}

bool ClsAplicacion::ExportarArchivoTxt(const QString& NombreArchivo)
{
    using namespace ClsAplicacion_ExportarInterno;
    ArchivoExportado archivo(NombreArchivo);
    if (!archivo.Abrir())
        return false;
    const MatrizTexto& datos = d->resultado.Datos();
    for (int fila = 1; fila <= cantidad(); ++fila) {
        QStringList valores;
        for (int columna = 1; columna <= datos.Columnas(); ++columna)
            valores << datos.Valor(columna, fila);
        archivo.Escribir(valores.join(u','));
        MoveNext();
    }
    return archivo.Guardar();
}

int ClsAplicacion::Interno::IniciarExportacion(const Sentencia& StringSql, bool* conDatos)
{
    using namespace ClsAplicacion_ExportarInterno;
    *conDatos = q.ConsultarSQLMR(false, StringSql, false);
    if (!*conDatos)
        return 0;
    const int total = CantidadLeida(q.Campo(QStringLiteral("Cantidad")));
    q.HayMasResultados();
    return total;
}

void ClsAplicacion::Interno::MostrarProgreso(QProgressBar*& Progreso, int cantidadTotal, int lineas)
{
    if (!Progreso)
        return;
    if (cantidadTotal <= 0) {
        Progreso = nullptr;
        return;
    }
    Progreso->setMaximum(2 * lineas);
    Progreso->setVisible(true);
    q.ProgresoActivo = Progreso;
}

void ClsAplicacion::Interno::AvanzarProgreso(int valor)
{
    if (q.ProgresoActivo)
        q.ProgresoActivo->setValue(valor);
}

void ClsAplicacion::ExportarArchivoTxt2(const Sentencia& StringSql, vaSpread* Grilla, const QString& NombreArchivo,
                                        int& lCantidad, QProgressBar*& Progreso)
{
    using namespace ClsAplicacion_ExportarInterno;
    ArchivoExportado archivo(NombreArchivo);
    if (!AbrirExportados({&archivo}))
        return;
    bool conDatos = false;
    const int total = d->IniciarExportacion(StringSql, &conDatos);
    if (conDatos) {
        lCantidad = total;
        d->MostrarProgreso(Progreso, lCantidad, lCantidad);
        CargarSQLMR(Grilla, false, true, Sentencia::Pendiente(), false);
        const int filas = Grilla->MaxRows();
        const int recorte = EntornoDesarrollo ? 3 : 1;
        for (int fila = 1; fila <= filas; ++fila) {
            QString linea;
            for (int col = 1; col <= Grilla->MaxCols(); ++col)
                linea += ReemplazarComas(Grilla->GetText(col, fila).trimmed()) + QStringLiteral(", ");
            linea = linea.trimmed();
            linea.chop(recorte);
            archivo.Escribir(linea);
            d->AvanzarProgreso(filas + fila);
        }
    }
    ProgresoActivo = nullptr;
    archivo.Guardar();
}

void ClsAplicacion::ExportarArchivoTxt3(const Sentencia& StringSql, const QString& NombreArchivo, int& lCantidad,
                                        QProgressBar*& Progreso)
{
    using namespace ClsAplicacion_ExportarInterno;
    ArchivoExportado archivo(NombreArchivo);
    if (!AbrirExportados({&archivo}))
        return;
    bool conDatos = false;
    const int total = d->IniciarExportacion(StringSql, &conDatos);
    if (conDatos) {
        lCantidad = total;
        ConsultarSQLMR(false, Sentencia::Pendiente(), false);
        d->MostrarProgreso(Progreso, lCantidad, lCantidad);
        // Never more lines than the data set has rows.
        const int lineas = std::min(lCantidad, cantidad());
        for (int i = 1; i <= lineas; ++i) {
            archivo.Escribir(Campo(kCampo));
            d->AvanzarProgreso(lCantidad + i);
            MoveNext();
        }
    }
    ProgresoActivo = nullptr;
    archivo.Guardar();
}

void ClsAplicacion::ExportarArchivoTxt4(const Sentencia& StringSql, const QString& NombreArchivo,
                                        int& lCantidadValidos, int& lCantidadAux, QProgressBar*& Progreso)
{
    d->ExportarConAuxiliar(StringSql, NombreArchivo, lCantidadValidos, lCantidadAux, Progreso, false);
}

void ClsAplicacion::ExportarArchivoTxt5(const Sentencia& StringSql, const QString& NombreArchivo,
                                        int& lCantidadValidos, int& lCantidadAux, QProgressBar*& Progreso)
{
    d->ExportarConAuxiliar(StringSql, NombreArchivo, lCantidadValidos, lCantidadAux, Progreso, true);
}

void ClsAplicacion::Interno::ExportarConAuxiliar(const Sentencia& StringSql, const QString& NombreArchivo,
                                        int& lCantidadValidos, int& lCantidadAux, QProgressBar*& Progreso,
                                        bool porSeparador)
{
    using namespace ClsAplicacion_ExportarInterno;
    ArchivoExportado principal(NombreArchivo);
    ArchivoExportado auxiliar(ArchivoAuxiliar(NombreArchivo));
    if (!AbrirExportados({&principal, &auxiliar}))
        return;
    bool conDatos = false;
    const int total = IniciarExportacion(StringSql, &conDatos);
    if (!conDatos) {
        principal.Guardar();
        auxiliar.Guardar();
        return;
    }
    lCantidadValidos = 0;
    lCantidadAux = 0;
    q.ConsultarSQLMR(false, Sentencia::Pendiente(), false);
    const int filas = q.cantidad();
    const auto escribir = [&](bool alAuxiliar, const QString& linea, bool cuenta) {
        (alAuxiliar ? auxiliar : principal).Escribir(linea);
        if (cuenta)
            ++(alAuxiliar ? lCantidadAux : lCantidadValidos);
    };

    if (!porSeparador) {
        // Lines marked at characters 111-130 go to the auxiliary file; a line
        // of 121 dashes is written but not counted.
        MostrarProgreso(Progreso, total, filas);
        const QString guiones(121, u'-');
        const QString marca(20, u'X');
        for (int i = 1; total > 0 && i <= filas; ++i) {
            const QString linea = q.Campo(kCampo);
            const bool marcada = linea.mid(110, 20) == marca;
            escribir(marcada, linea, marcada || linea != guiones);
            AvanzarProgreso(filas + i);
            q.MoveNext();
        }
    } else {
        // Lines after a separator of 50 dashes go to the auxiliary file; the
        // separator is not written and uses up no line.
        MostrarProgreso(Progreso, total, total);
        const QString separador(50, u'-');
        int fila = 1;
        bool alAuxiliar = false;
        for (int i = 1; i <= total && fila <= filas; ++i) {
            QString linea = q.Campo(kCampo);
            if (linea == separador) {
                if (++fila > filas)
                    break;
                q.MoveNext();
                linea = q.Campo(kCampo);
                alAuxiliar = true;
            }
            escribir(alAuxiliar, linea, true);
            AvanzarProgreso(total + i);
            q.MoveNext();
            ++fila;
        }
    }
    q.ProgresoActivo = nullptr;
    // Export 5 always keeps its main file.
    GuardarOBorrar(principal, porSeparador ? 1 : lCantidadValidos);
    GuardarOBorrar(auxiliar, lCantidadAux);
}

QString ClsAplicacion::ReemplazarComas(const QString& cadena)
{
    return QString(cadena).replace(u',', u';');
}

QString ClsAplicacion::ReemplazarDelimitadoresXML(QString& cadena)
{
    cadena.replace(QStringLiteral("&"), QStringLiteral("&amp;"))
        .replace(QStringLiteral("<"), QStringLiteral("&lt;"))
        .replace(QStringLiteral(">"), QStringLiteral("&gt;"));
    return cadena;
}

int ClsAplicacion::BuscarUltimaPosicion(const QString& texto, const QString& buscado, int inicio, int modo)
{
    if (texto.isEmpty())
        return 0;
    const int desde = inicio == -1 ? int(texto.size()) : int(texto.size()) - inicio + 1;
    if (desde < 1)
        return 0;
    const Qt::CaseSensitivity caso = modo == 1 ? Qt::CaseInsensitive : Qt::CaseSensitive;
    for (int p = std::min(desde, int(texto.size())); p >= 1; --p)
        if (QStringView(texto).mid(p - 1, buscado.size()).compare(buscado, caso) == 0)
            return p;
    return 0;
}
