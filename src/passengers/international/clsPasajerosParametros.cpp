#include "clsPasajerosParametros.h"

#include <QList>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"

namespace {
namespace clsPasajerosParametrosInterno {

// "0" gives 0; any other value, an empty one included, 1.
int Bandera(const QString& valor) { return valor == QLatin1String("0") ? 0 : 1; }

} // namespace clsPasajerosParametrosInterno
} // namespace

QString clsPasajerosParametros::FormatosDocumentos()
{
    QString texto;
    for (const char* m : {"", "########", "##.###.###", "##,###,###", "##-###-###", ""})
        texto += QString::fromLatin1(m) + QChar(9);
    return texto;
}

QString clsPasajerosParametros::ConvertirNroDocumento(const QString& numero) const
{
    const QString& mascara = FormatoDocumento;
    if (numero.size() > mascara.size())
        return mascara.isEmpty() ? numero : numero.left(mascara.size());
    // The separators from the right end, each with the characters at its right.
    QList<std::pair<QChar, qsizetype>> separadores;
    for (qsizetype i = mascara.size() - 1; i >= 0; --i)
        if (mascara[i] != u'#')
            separadores.append({mascara[i], mascara.size() - 1 - i});
    if (separadores.isEmpty())
        return numero;
    QString limpio = numero;
    for (const auto& s : separadores)
        limpio.remove(s.first);
    for (const auto& [separador, derecha] : separadores)
        if (limpio.size() > derecha)
            limpio.insert(limpio.size() - derecha, separador);
    return limpio;
}

void clsPasajerosParametros::Leer(const char* columnaObligatorio)
{
    namespace I = clsPasajerosParametrosInterno;
    const QString obligatorio = QString::fromLatin1(columnaObligatorio);
    m_app->MoveFirst();
    for (int i = 0; i < m_app->cantidad(); ++i, m_app->MoveNext()) {
        const QString campo = m_app->Campo(QStringLiteral("Campo"));
        const int requerido = I::Bandera(m_app->Campo(obligatorio));
        if (campo == QLatin1String("Tipo de Documento"))
            TipoDocumento = requerido;
        else if (campo == QLatin1String("Fecha de Nacimiento"))
            FechaNacimiento = requerido;
        else if (campo == QLatin1String("Nacionalidad"))
            Nacionalidad = requerido;
        else if (campo == QLatin1String("Estado Civil"))
            EstadoCivil = requerido;
        else if (campo == QStringLiteral("Teléfono"))
            Telefono = requerido;
        else if (campo == QLatin1String("Sexo"))
            Sexo = requerido;
        else if (campo == QLatin1String("E-Mail"))
            Email = requerido;
        else if (campo == QStringLiteral("Nº de Documento")) {
            NroDocumento = requerido;
            FormatoDocumento = m_app->Campo(QStringLiteral("Formato"));
        } else if (campo == QLatin1String("Nombres")) {
            Nombres = requerido;
            NombreMayus = I::Bandera(m_app->Campo(QStringLiteral("Mayusculas")));
        } else if (campo == QLatin1String("Apellidos")) {
            Apellidos = requerido;
            ApellidoMayus = I::Bandera(m_app->Campo(QStringLiteral("Mayusculas")));
        }
    }
}

void clsPasajerosParametros::CargarParametros2(const QString& empresa, const QString& tipoServicio, const QString& tipoOperacion)
{
    if (m_app->ConsultarSQL(
            Llamada(QStringLiteral("Pasajeros_Parametros_Configuracion_Consulta")).Texto(empresa).Texto(tipoServicio).Texto(tipoOperacion)))
        Leer("Obligatorio");
}

void clsPasajerosParametros::CargarParametros()
{
    if (m_app->ConsultarSQL(Llamada(QStringLiteral("Pasajeros_Parametros_Configuracion_Consulta"))))
        Leer("Opcional");
}
