import QtQuick
import QtWebView
import Venue.Items

// The system's web view with a stage's content. No other file imports its module, which is slow to load.
WebView {
    required property WebStage stage

    Component.onCompleted: {
        if (stage.html !== "") {
            loadHtml(stage.html);
        } else {
            url = stage.url;
        }
    }

    onLoadingChanged: request => {
        switch (request.status) {
        case WebView.LoadStartedStatus:
            return stage.reportStart(request.url);
        case WebView.LoadSucceededStatus:
            return stage.reportSuccess(request.url);
        case WebView.LoadFailedStatus:
            return stage.reportFailure(request.url);
        case WebView.LoadStoppedStatus:
            return stage.reportStop(request.url);
        }
    }
}
