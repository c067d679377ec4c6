#pragma once
// "Google Maps (Beta)": the public web map centred on a bus's position, opened
// in the user's browser; the window shows the address and closes itself 120
// seconds after it opened.

#include <QString>
#include <QUrl>

#include "ui/Ventana.h"

class QLabel;
class QPushButton;
class QTimer;

class frmGPSGoogleMaps : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Latitud MEMBER Latitud)
    Q_PROPERTY(QString Longitud MEMBER Longitud)
public:
    explicit frmGPSGoogleMaps(QWidget* padre = nullptr);

    static constexpr int SegundosAbierta = 120;

    QString Latitud; // decimal degrees as text, "," or "." before the decimals
    QString Longitud;

    // Builds the map's address from the position and opens it in the browser.
    bool Design() override;
    void Salir();

    static QString ReemplazarComa(const QString& texto);
    // The map's address at that host: /maps with the position in q and the
    // map's span, kind and marker. The host's scheme is kept when it is http
    // or https; a bare host is reached over http.
    static QUrl DireccionMapa(const QString& servidor, double latitud, double longitud);
    // The address Design opened; empty when the position was not a number.
    QUrl Direccion() const { return m_direccion; }

    QLabel* lblDireccion;
    QTimer* Timer1;
    QPushButton* cmdSalir;

protected:
    bool Form_Load() override;

private:
    void Timer1_Timer();

    QUrl m_direccion;
};
